#pragma once

#include <functional>
#include <string>

/// Covers the screen while something loads. The view is made on first use and kept across scenes; without one, the
/// callbacks still come, at once.
namespace Quillbarn::Util::SimpleLoading {

inline constexpr const char* FOLDER_SETTINGS = "Quillbarn";
inline constexpr const char* FILE_SETTINGS = "SimpleLoadingSettings";

std::string SettingsPath();
void Init();

bool IsVisibleFullOfScreen();
void ShowFullOfScreen(std::function<void()> doneCallback = {});
void HideFullOfScreen(std::function<void()> doneCallback = {});

bool IsVisiblePartsOfScreen();
void ShowPartsOfScreen();
void HidePartsOfScreen();

}  // namespace Quillbarn::Util::SimpleLoading
