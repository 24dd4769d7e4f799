// The application's persistent data folder: where files beside the save live (the reward
// picture cache). It is the save's folder; tests point it at a folder of their own.
#pragma once
#include <filesystem>

namespace eng {

const std::filesystem::path& persistentDataFolder();
void setPersistentDataFolder(std::filesystem::path folder);

}  // namespace eng
