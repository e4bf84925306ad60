/*
 * Keeps the profile in memory and converts each entry to and from its stored form. Keys have to be
 * registered before Create, which walks the whole list and either writes all defaults or reads all
 * values back. After that, SilentSave changes memory and store together, while a caller that edits
 * an entry directly must call setKey itself. The entry's kind picks the store call, so kind and
 * value type have to agree.
 */
#include "player/UserManager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace dl {

static constexpr const char* kFirstOpen = "firstOpen";

UserManager::UserManager(SaveStore& store) : store_(store) {
    // Registered here so that Create can look the flag up whatever keys are added later.
    list_.emplace(kFirstOpen, ProfileEntry{kFirstOpen, KeyKind::Bool, true});
}

void UserManager::Registered(const ProfileKeyRecord& key) {
    ProfileEntry e{key.name, key.types, 0.0};
    switch (key.types) {
    case KeyKind::Int:
        e.data = std::get<double>(key.initNum);
        break;
    case KeyKind::Bool:
        e.data = std::get<bool>(key.initNum);
        break;
    // One number fills the whole list: longs 3 with initNum 1 gives 1,1,1. A negative length
    // counts as 0.
    case KeyKind::Table:
        e.data = makeList(
            std::vector<double>(static_cast<size_t>(std::max(key.longs, 0)), std::get<double>(key.initNum)));
        break;
    // This kind carries its own list, so longs plays no part.
    case KeyKind::Tables:
        e.data = makeList(std::get<std::vector<double>>(key.initNum));
        break;
    }
    list_.insert_or_assign(key.name, std::move(e));
}

ProfileEntry& UserManager::entry(std::string_view name) {
    auto it = list_.find(name);
    if (it == list_.end())
        throw std::logic_error(fmt::format("危险错误未注册的ID:{}", name));
    return it->second;
}

const ProfileEntry& UserManager::entry(std::string_view name) const {
    // The cast is harmless because the other overload only looks up and throws on an unknown name.
    return const_cast<UserManager*>(this)->entry(name);
}

bool UserManager::Create(const std::function<void()>& firstRun) {
    if (store_.getBool(kFirstOpen).value_or(false)) {
        // getKey replaces values inside entries and adds none, so the iteration stays valid. A key
        // absent from the store becomes 0, false or the empty list, not its registered default.
        for (auto& [name, e] : list_)
            getKey(name);
        return false;
    }
    for (auto& [name, e] : list_)
        if (name != kFirstOpen)
            setKey(name);
    if (firstRun)
        firstRun();
    entry(kFirstOpen).data = true;
    setKey(kFirstOpen);
    store_.commit();
    return true;
}

void UserManager::SilentSave(std::string_view name, ProfileValue value) {
    // Memory changes before setKey looks at the type: a value that does not fit the key's kind
    // makes std::get throw there, with the entry already replaced.
    entry(name).data = std::move(value);
    setKey(name);
}

void UserManager::setKey(std::string_view name) {
    const ProfileEntry& e = entry(name);
    switch (e.kind) {
    case KeyKind::Int:
        // Cuts towards zero, 2.9 to 2 and -2.9 to -2; memory keeps the fraction until the key is
        // read back.
        store_.setInt(name, static_cast<std::int64_t>(std::trunc(std::get<double>(e.data))));
        break;
    case KeyKind::Bool:
        store_.setBool(name, std::get<bool>(e.data));
        break;
    default:
        store_.setText(name, listText(*std::get<ProfileList>(e.data)));
        break;
    }
}

void UserManager::getKey(std::string_view name) {
    ProfileEntry& e = entry(name);
    switch (e.kind) {
    case KeyKind::Int:
        e.data = static_cast<double>(store_.getInt(name).value_or(0));
        break;
    case KeyKind::Bool:
        e.data = store_.getBool(name).value_or(false);
        break;
    default:
        e.data = makeList(parseList(store_.getText(name).value_or("")));
        break;
    }
}

std::string UserManager::listText(const std::vector<double>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            out += ',';
        out += fmt::format("{}", static_cast<std::int64_t>(std::trunc(list[i])));
    }
    return out;
}

std::vector<double> UserManager::parseList(std::string_view text) {
    // A piece that is not a number is a missing slot: one inside the list reads 0, ones at its end are not
    // there at all, so the list ends at its last number (and the empty text is the empty list).
    std::vector<double> out;
    // Length of the list up to its last number. "5,,7,," collects 5,0,7,0,0 with length 3, and the
    // resize leaves 5,0,7.
    size_t length = 0;
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece =
            text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        const std::optional<double> number = getNUM(piece);
        out.push_back(number.value_or(0.0));
        if (number)
            length = out.size();
        if (comma == std::string_view::npos)
            break;
        // After a final comma, start equals the text's size, which substr accepts; the next piece
        // is empty and ends the loop.
        start = comma + 1;
    }
    out.resize(length);
    return out;
}

std::optional<double> UserManager::getNUM(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    // std::from_chars takes a minus sign but not a plus, so the plus is removed by hand.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole piece must be used up: " +7 " gives 7, but "12a" stops at the letter and gives
    // nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace dl
