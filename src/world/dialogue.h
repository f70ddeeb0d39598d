#pragma once
// The running dialogue script and the texts of the built-in scripts.
#include <list>
#include <string>

inline constexpr int kMaxDialogScripts = 19;
inline constexpr int kMaxDialogScriptLines = 19;

struct Dialog {};  // one line of the running script

inline std::list<Dialog> dialogList;  // lines of the running script, in order
// Strings start empty by themselves; an empty-brace initializer of a two-dimensional string
// table crashes clang 14.
inline std::string dialogScriptText[kMaxDialogScripts + 1][kMaxDialogScriptLines + 1];

// The hook start-up calls once the texts are set; the built-in scripts need nothing from it.
void startupStub();
