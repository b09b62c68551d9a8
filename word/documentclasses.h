// The word processor's document classes: the class keys under HKEY_CLASSES_ROOT that lexprep and the
// browser's hosting rule read, and the extensions naming them.
#pragma once

#include <array>
#include <utility>

namespace word {

// Each class with the description its key holds as default value.
inline constexpr std::array<std::pair<const char*, const char*>, 4> DocumentClasses = {{
    {"Word.Document.6", "Word dokumentum"},
    {"Word.Document.8", "Word dokumentum"},
    {"Word.Template.6", "Word sablon"},
    {"Word.Template.8", "Word sablon"},
}};
// The extensions whose files are of these classes, with the class each names.
inline constexpr std::array<std::pair<const char*, const char*>, 2> DocumentExtensions = {{
    {".doc", "Word.Document.8"},
    {".dot", "Word.Template.8"},
}};

} // namespace word
