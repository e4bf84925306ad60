/*
 * Turns recipes into finished wav or mp3 files by running sox, abc2midi, fluidsynth and lame.
 * bakeSounds gathers the names first, runs one SoundBaker a recipe in parallel, and writes the
 * manifest once the jobs are through. A baker hands its sound from step to step as files in its
 * own work folder: the mix, the folded loop, the finishing pass, the loudness, the encoding, then
 * the copy to the output. The jobs share one Context, so whatever they use in it must stand
 * parallel calls.
 */
#include "bake/Sounds.h"

#include "bake/BakeError.h"
#include "bake/Files.h"
#include "bake/JsonCheck.h"
#include "bake/Manifest.h"
#include "bake/Process.h"
#include "bake/WorkerPool.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace dl::bake {

namespace {

using nlohmann::json;

// Seeds the signature of each sound, so changing this text makes the next bake redo them. Change
// it whenever the code here would turn the same recipe into different audio.
constexpr std::string_view kSoundVersion = "sounds-2";
constexpr int kRate = 44100;
constexpr double kDefaultPeak = -1.0;      // dBFS: every sound peaks here unless its recipe says otherwise
constexpr double kDefaultLoudness = -16.0; // dBFS RMS: louder sounds are turned down to it
constexpr const char* kSoundFonts[] = {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
                                       "/usr/share/fluidr3mono-gm-soundfont/FluidR3Mono_GM.sf3"};

// Numbers may stand unquoted in a recipe: dump() writes 440 as "440" and 0.5 as "0.5".
std::vector<std::string> words(const JsonPlace& place) {
    if (!place.value().is_array()) {
        place.fail("expected a list of sox words");
    }
    std::vector<std::string> out;
    for (size_t i = 0; i < place.value().size(); ++i) {
        const auto& word = place.value()[i];
        if (word.is_string()) {
            out.push_back(word.get<std::string>());
        } else if (word.is_number()) {
            out.push_back(word.dump());
        } else {
            place.at(i).fail("a sox word is a string or a number");
        }
    }
    return out;
}

void run(const JsonPlace& place, const std::vector<std::string>& argv, const fs::path& workingDir = {}) {
    const auto result = runProcess(argv, workingDir);
    if (result.exitCode != 0) {
        std::string errors = result.errors;
        if (errors.size() > 1500) {
            errors = errors.substr(0, 1500) + "...";
        }
        place.fail(argv[0] + " failed (exit " + std::to_string(result.exitCode) + "): " + errors);
    }
}

class SoundBaker {
public:
    // The name keeps its .wav or .mp3, so hit.wav and hit.mp3 get separate work folders and can
    // bake at the same time. The context is held by reference and must outlive the baker.
    SoundBaker(const Context& context, fs::path recipe, std::string name)
        : context_(context), recipe_(std::move(recipe)), name_(std::move(name)),
          work_(context.cache / "sounds" / (name_ + ".work")) {}

    void bake() {
        const json source = readJson(recipe_);
        const JsonPlace top(recipe_, source);
        top.allowOnly({"layers", "score", "effects", "peak", "seconds", "bars", "beatsPerBar", "tempo",
                       "channels", "trimStart", "loudness", "loop"});
        // The parsed recipe is hashed, so spacing and key order do not count as a change. The
        // score's bytes are chained on below, since editing the score leaves the recipe as it was.
        std::uint64_t signature = hashBytes(source.dump(), hashBytes(kSoundVersion));
        fs::path score;
        if (source.contains("score")) {
            score = recipe_.parent_path() / top.at("score").string();
            if (!fs::exists(score)) {
                top.at("score").fail("no score file " + score.string());
            }
            signature = hashFile(score, signature);
        }
        const std::string job = "sound:" + recipe_.string();
        const fs::path output = context_.out("sounds/" + name_);
        if (context_.stamps.upToDate(job, signature)) {
            return;
        }
        context_.log("sound " + name_);
        fs::remove_all(work_);
        fs::create_directories(work_);
        const int channels = source.contains("channels") ? top.at("channels").integer() : 1;
        const fs::path mixed = work_ / "mixed.wav";
        // A score wins over layers, which are then not read; channels counts for layers only.
        if (!score.empty()) {
            playScore(top, score, mixed);
        } else {
            mixLayers(top, channels, mixed);
        }
        // Even levels, no clipping, no silence at the start; music keeps its exact length to loop on the bar.
        if (source.contains("loop") && top.at("loop").boolean()) {
            // Has to come before the cut to length below, which would throw the ringing away.
            foldTail(top, mixed, loopLength(top));
        }
        const fs::path levelled = work_ / "levelled.wav";
        // sox applies effects in the order given: the recipe's own, the trimmed start, the exact
        // length, and the gain last, because the others can change the peak. -R makes noise and
        // dither come out the same on each run.
        std::vector<std::string> finish = {"sox", "-R", mixed.string(), "-b", "16", levelled.string()};
        if (source.contains("effects")) {
            for (auto& word : words(top.at("effects"))) {
                finish.push_back(word);
            }
        }
        // A score keeps its opening silence by default, because a rest there belongs to the bar
        // count.
        const bool trimStart = source.contains("trimStart") ? top.at("trimStart").boolean() : score.empty();
        if (trimStart) {
            // Drops what comes before the sound first stays above 0.2 % of full scale for 0.001 s.
            for (const char* word : {"silence", "1", "0.001", "0.2%"}) {
                finish.emplace_back(word);
            }
        }
        if (const double length = loopLength(top); length > 0) {
            // Padding by the whole length before cutting gives that length for shorter and longer
            // input alike: for 16 s, a 15 s sound grows to 31 s and is cut to 16.
            finish.insert(finish.end(),
                          {"pad", "0", std::to_string(length), "trim", "0", std::to_string(length)});
        }
        const double peak = source.contains("peak") ? top.at("peak").number() : kDefaultPeak;
        if (peak > 0) {
            top.at("peak").fail("peak is in dBFS and at most 0");
        }
        // gain -n brings the peak to 0 dBFS and then adds the value, so -1 ends at -1 dBFS.
        finish.insert(finish.end(), {"gain", "-n", std::to_string(peak)});
        run(top, finish);
        fs::path baked = evenLoudness(
            top, levelled, source.contains("loudness") ? top.at("loudness").number() : kDefaultLoudness);

        if (endsWith(name_, ".mp3")) {
            const fs::path wav = baked;
            baked = work_ / "baked.mp3";
            run(top,
                {"lame", "--silent", "--noreplaygain", "-q", "2", "-b", "160", wav.string(), baked.string()});
        }
        // `baked` lies in the work folder, so the copy comes before the removal. The stamp is
        // written last: a bake that throws earlier records nothing.
        copyFileAtomic(baked, output);
        fs::remove_all(work_);
        context_.stamps.record(job, signature, {output});
    }

private:
    // Turns a sound down until its RMS level is `target` dBFS, so that a loud body does not drown a sharp
    // crack: only down, so the peak normalisation's promise of no clipping holds.
    fs::path evenLoudness(const JsonPlace& top, const fs::path& levelled, double target) {
        const auto stats = runProcess({"sox", levelled.string(), "-n", "stats"});
        const auto at = stats.errors.find("RMS lev dB");
        if (stats.exitCode != 0 || at == std::string::npos) {
            top.fail("sox stats failed: " + stats.errors);
        }
        // sox prints its stats on the error stream. The label is 10 characters long; strtod skips
        // the spaces after it and reads the first column, the overall level when there are several
        // channels.
        const double rms = std::strtod(stats.errors.c_str() + at + 10, nullptr);
        // Pure silence measures -inf and is left alone, as is a sound already at or below the
        // target.
        if (!std::isfinite(rms) || rms <= target) {
            return levelled;
        }
        const fs::path quieter = work_ / "even.wav";
        // The gain is negative here: -10.5 measured against a target of -16 gives -5.5, and a peak
        // of -1 drops to -6.5.
        run(top, {"sox", "-R", levelled.string(), quieter.string(), "gain", std::to_string(target - rms)});
        return quieter;
    }

    // A loop's ringing past its end (reverb, held notes) is laid over its start, so that the seam is not
    // heard.
    void foldTail(const JsonPlace& top, const fs::path& mixed, double length) {
        if (length <= 0) {
            top.at("loop").fail("a loop needs its length: bars and tempo, or seconds");
        }
        const std::string at = std::to_string(length);
        const fs::path body = work_ / "body.wav", tail = work_ / "tail.wav", folded = work_ / "folded.wav";
        // With a length of 16 s and a mix of 18.5 s, the body is the first 16 s and the tail the
        // last 2.5 s, which is then mixed over the start of the body. The padding fills up a mix
        // shorter than the loop.
        run(top, {"sox", "-R", mixed.string(), body.string(), "pad", "0", at, "trim", "0", at});
        run(top, {"sox", "-R", mixed.string(), tail.string(), "trim", at});
        if (fs::file_size(tail) > 1024) { // more than a header and a few samples
            run(top, {"sox", "-R", "-m", body.string(), tail.string(), folded.string()});
            fs::rename(folded, mixed);
        } else {
            fs::rename(body, mixed);
        }
    }

    // Each layer is a sox synthesis (or effects chain) of its own, delayed and set to its gain, then all
    // mixed.
    void mixLayers(const JsonPlace& top, int channels, const fs::path& mixed) {
        const auto layers = top.required("layers");
        if (!layers.value().is_array() || layers.value().empty()) {
            layers.fail("layers is a list of sox layers");
        }
        std::vector<std::string> mix = {"sox", "-R", "-m"};
        for (size_t i = 0; i < layers.value().size(); ++i) {
            const auto layer = layers.at(i);
            layer.allowOnly({"synth", "effects", "gain", "delay"});
            const fs::path file = work_ / ("layer" + std::to_string(i) + ".wav");
            std::vector<std::string> argv = {
                "sox", "-R", "-n",          "-r",   std::to_string(kRate), "-c", std::to_string(channels),
                "-b",  "16", file.string(), "synth"};
            for (auto& word : words(layer.required("synth"))) {
                argv.push_back(word);
            }
            if (layer.has("effects")) {
                for (auto& word : words(layer.at("effects"))) {
                    argv.push_back(word);
                }
            }
            // The delay follows the layer's effects, so a fade among them counts from the layer's
            // own start and not from the delayed one.
            if (layer.has("delay")) {
                argv.insert(argv.end(), {"pad", std::to_string(layer.at("delay").number())});
            }
            argv.insert(argv.end(),
                        {"gain", std::to_string(layer.has("gain") ? layer.at("gain").number() : 0.0)});
            run(layer, argv);
            // sox -m needs at least two inputs, so a lone layer becomes the mix as it is.
            if (layers.value().size() == 1) {
                fs::rename(file, mixed);
                return;
            }
            mix.push_back(file.string());
        }
        mix.push_back(mixed.string());
        // By default sox -m scales each of n inputs by 1/n, so three layers go in at a third each.
        // Their balance holds, and the closing gain -n makes up the level.
        run(top, mix);
    }

    void playScore(const JsonPlace& top, const fs::path& score, const fs::path& mixed) {
        std::string soundFont;
        for (const char* candidate : kSoundFonts) {
            if (fs::exists(candidate)) {
                soundFont = candidate;
                break;
            }
        }
        if (soundFont.empty()) {
            top.at("score").fail("no General MIDI sound font (package fluidr3mono-gm-soundfont)");
        }
        const fs::path midi = work_ / "score.mid";
        run(top.at("score"), {"abc2midi", score.string(), "-o", midi.string(), "-silent"});
        // The exit code alone does not show that a tune was written, so the file itself is looked
        // for.
        if (!fs::exists(midi)) {
            top.at("score").fail("abc2midi wrote no tune (is there an X: field?)");
        }
        const fs::path raw = work_ / "raw.wav";
        run(top.at("score"), {"fluidsynth", "-ni", "-q", "-g", "0.8", "-r", std::to_string(kRate), "-F",
                              raw.string(), soundFont, midi.string()});
        run(top, {"sox", "-R", raw.string(), mixed.string()});
    }

    // Length in seconds, or 0 when the recipe gives none; seconds wins over bars. 8 bars of 4
    // beats at tempo 120 give 8 * 4 * 60 / 120 = 16.
    static double loopLength(const JsonPlace& top) {
        if (top.has("seconds")) {
            return top.at("seconds").number();
        }
        if (top.has("bars")) {
            const double beats = top.has("beatsPerBar") ? top.at("beatsPerBar").number() : 4.0;
            return top.at("bars").number() * beats * 60.0 / top.required("tempo").number();
        }
        return 0;
    }

    const Context& context_;
    fs::path recipe_;
    std::string name_;
    fs::path work_;
};

} // namespace

void bakeSounds(Context& context) {
    const fs::path root = context.src("sounds");
    std::vector<std::function<void()>> jobs;
    context.sounds.clear();
    for (const auto& recipe : listFiles(root, ".json")) {
        std::string name = relativeName(recipe, root);
        // Cuts off ".json": "ui/click.wav.json" becomes "ui/click.wav", which is also the path
        // below the output's sounds folder.
        name.resize(name.size() - 5);
        if (!endsWith(name, ".wav") && !endsWith(name, ".mp3")) {
            throw BakeError(recipe, "", "a sound recipe is named NAME.wav.json or NAME.mp3.json");
        }
        context.sounds.insert("sounds/" + name);
        jobs.push_back([&context, recipe, name] { SoundBaker(context, recipe, name).bake(); });
    }
    runParallel(jobs, context.slots);
    Manifest manifest(context, "sounds");
    // The names come from the recipes and not from the jobs, so sounds skipped as up to date are
    // listed too.
    for (const auto& sound : context.sounds) {
        manifest.add(sound);
    }
    manifest.commit();
}

} // namespace dl::bake
