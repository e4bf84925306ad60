/*
 * Reads the guide's JSON into plain structs: configurations grouped by module, and step scripts by
 * id. The file readers parse the whole file first and then convert it record by record, so a
 * malformed record stops the load with its key in the message. What may be left out is settled
 * field by field: at() demands a key, while optional() and value() let it be missing.
 */
#include "guide/GuideTables.h"

#include "platform/Log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace dl {

namespace {

using nlohmann::json;

json readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    // Parse errors become a runtime_error with the file's name in front, the same type the table
    // readers throw for a bad record.
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        throw std::runtime_error(file.string() + ": " + e.what());
    }
}

template <typename T> std::optional<T> optional(const json& j, const char* key) {
    // A null counts as missing, while a value of the wrong type throws.
    if (auto it = j.find(key); it != j.end() && !it->is_null())
        return it->get<T>();
    return std::nullopt;
}

std::string text(const json& j, const char* key) {
    return optional<std::string>(j, key).value_or("");
}

Vec2 point(const json& j) {
    return {j.at("x").get<float>(), j.at("y").get<float>()};
}

GuideTarget readTarget(const json& j) {
    GuideTarget t{j.at("window").get<int>(), j.at("widget").get<std::string>(), j.value("finish", false), {}};
    // Alternatives nest, each one able to hold an "or" of its own, and become the orElse chain
    // that reachableTarget walks in order.
    if (auto it = j.find("or"); it != j.end())
        t.orElse = std::make_shared<const GuideTarget>(readTarget(*it));
    return t;
}

/// A step's element; an anim2's follow-up text stands inside it without a step or kind of its own.
GuideElement readElement(const json& j, bool nested = false) {
    GuideElement e;
    e.step = nested ? 0 : j.at("step").get<int>();
    e.gtype = nested ? "text" : j.at("gtype").get<std::string>();
    if (auto it = j.find("points"); it != j.end())
        for (const json& p : *it)
            e.points.push_back(point(p));
    e.repeatTimes = optional<double>(j, "repeatTimes");
    e.speed = optional<double>(j, "speed");
    e.rotation = optional<double>(j, "rotation");
    e.scale = optional<double>(j, "scale");
    e.r = optional<double>(j, "r");
    e.time = optional<double>(j, "time");
    if (auto it = j.find("anchorPoint"); it != j.end())
        e.anchorPoint = point(*it);
    e.filePath = text(j, "filePath");
    e.text = text(j, "text");
    e.fontFile = text(j, "fontFile");
    e.createName = text(j, "createName");
    e.actionName = text(j, "actionName");
    e.outName = text(j, "outName");
    e.autoNext = optional<bool>(j, "autoNext");
    e.clickJump = optional<bool>(j, "clickJump");
    e.isSave = optional<bool>(j, "isSave");
    if (auto it = j.find("target"); it != j.end())
        e.target = readTarget(*it);
    // "Text" with a capital T is the follow-up element of an anim2, distinct from the lower-case
    // "text" that holds the words; anything but an object is ignored here.
    if (auto it = j.find("Text"); it != j.end() && it->is_object())
        e.followText = std::make_shared<const GuideElement>(readElement(*it, true));
    return e;
}

StepScript readScript(const json& j) {
    StepScript s;
    s.id = j.at("id").get<int>();
    s.totalSteps = j.value("totalSteps", 0);
    for (const json& e : j.at("steps"))
        s.steps.push_back(readElement(e));
    return s;
}

} // namespace

GuideConfigTable readGuideConfigs(const std::filesystem::path& file) {
    GuideConfigTable table;
    const json all = readFile(file);
    for (const auto& [key, j] : all.items()) {
        try {
            GuideConfig c;
            c.id = j.at("id").get<int>();
            c.keyevent = j.at("keyevent").get<int>();
            for (const json& k : j.at("condition")) {
                // The key is an array whose first entry is the property id and whose third is the
                // slot, so it needs at least three entries; the second is not read.
                const json& at = k.at("key");
                c.condition.push_back({at.at(0).get<int>(), at.at(2).get<int>(),
                                       k.at("sign").get<std::string>(), k.at("value").get<double>()});
            }
            for (const json& a : j.at("action")) {
                GuideAction act{a.at("type").get<std::string>(),
                                a.at("dlg").get<int>(),
                                a.at("name").get<std::string>(),
                                {},
                                a.value("stepid", 1)};
                // Parameters are kept as text: the string "12" and the number 12 both end up as
                // 12, which runDlg turns back into a script id.
                if (auto para = a.find("para"); para != a.end())
                    for (const json& p : *para)
                        act.para.push_back(p.is_string() ? p.get<std::string>() : p.dump());
                c.action.push_back(std::move(act));
            }
            if (table[c.keyevent].count(c.id))
                logWarning("\n{}WARNING{}\n新手指引管理配表有重复,id = {},keyevent = {}\n{}WARNING END{}\n",
                           std::string(28, '>'), std::string(41, '<'), c.id, c.keyevent, std::string(31, '>'),
                           std::string(39, '<'));
            // A repeated id is warned about and the later record wins. std::move only casts here,
            // so both ids are still read from c before the assignment empties it.
            table[c.keyevent][c.id] = std::move(c);
        } catch (const json::exception& e) {
            throw std::runtime_error(file.string() + ": record " + key + ": " + e.what());
        }
    }
    return table;
}

StepScriptTable readStepScripts(const std::filesystem::path& file) {
    StepScriptTable table;
    const json all = readFile(file);
    for (const auto& [key, j] : all.items()) {
        try {
            // Records without an id are passed over rather than failing the load; of two scripts
            // with the same id the later one stays.
            if (!j.contains("id"))
                continue;
            StepScript s = readScript(j);
            table[s.id] = std::move(s);
        } catch (const json::exception& e) {
            throw std::runtime_error(file.string() + ": record " + key + ": " + e.what());
        }
    }
    return table;
}

// There is no file to name, so JSON errors reach the caller as nlohmann's own exceptions.
StepScript parseStepScript(std::string_view text) {
    return readScript(json::parse(text));
}

} // namespace dl
