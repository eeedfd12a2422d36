#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/providers/FileProvider.h"
#include "engine/loop/App.h"

namespace Orvanta::Core::DataManager::SaveKill {

// The save forms of the file provider, by name ("plain SaveString", "awaitable SaveProtobufAsync", ...).
const std::vector<std::string>& SaveForms();

// The n-th value of the series: its number at both ends around a run of filler whose length grows with n, so
// that a value cut short or mixed with another one does not read as any value.
std::string ValueText(int n);
// The number of a complete value; nothing for anything else.
std::optional<int> NumberOf(std::string_view text);

// Saves the n-th value to the path through the form, running the App's frames until the save has reported.
bool Save(engine::App& app, Provider::FileProvider& files, const std::string& form, const std::string& path,
          int n);

// What each load of the form's kind finds at the path: the number of a complete value, or nothing. Every
// load that reads this kind of content is asked; they must all agree for a value to count.
std::vector<std::optional<int>> LoadAll(engine::App& app, Provider::FileProvider& files,
                                        const std::string& form, const std::string& path);

}  // namespace Orvanta::Core::DataManager::SaveKill
