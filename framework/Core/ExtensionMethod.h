#pragma once

#include "framework/Util/Extensions/StringExtensions.h"

/// The encoding behind which the framework's files hide their names and contents.
namespace Quillbarn::Core::ExtensionMethod {

using Util::StringExtensions::DecodeFromBase64;
using Util::StringExtensions::EncodeToBase64;

}  // namespace Quillbarn::Core::ExtensionMethod
