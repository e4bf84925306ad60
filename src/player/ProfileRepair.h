#pragma once
// Puts a loaded profile back inside the ranges the game can play with, for saves edited by hand or left odd
// by an older build: fixed-length lists cut short regain their default tail, capped slots stay within their
// cap, counts are not negative, the level is a row of the level table and the carried guns are real, owned
// and distinct. Returns one line for each value it changed; a healthy profile comes back untouched.
#include "data/DataManager.h"
#include "player/UserManager.h"

#include <string>
#include <vector>

namespace dl {

std::vector<std::string> repairProfile(UserManager& users, const DataManager& data);

} // namespace dl
