#pragma once
// The running dialogue script and the texts of the built-in scripts.
#include <list>
#include <string>

inline constexpr int kMaxDialogScripts = 19;
inline constexpr int kMaxDialogScriptLines = 19;

// One line of the running script.
struct Dialog {
    std::string text;  // "" draws nothing
    int active = 1;    // 0 once the line has ended
    int textDuration = 0;
    int textSeq = 0;  // frames shown so far
    int enableEventId = 0;
    int disableEventId = 0;
    int enableUserInput = 0;
    int disableUserInput = 0;
    int startThisAni = 0;
    int startThisFrame = 0;
    int zId = 0;  // the character slot that says the line
    int zCurGuyType = 0;
    int exitLevel = 0;
    int skipEnabled = 0;

    // One frame of the line; moves dialogLine on when its time is over.
    void Update();
    void renderDialog();
    // Ends the line's time at once.
    void advanceDialog();
};

inline std::list<Dialog> dialogList;  // lines of the running script, in order
// Strings start empty by themselves; an empty-brace initializer of a two-dimensional string
// table crashes clang 14.
inline std::string dialogScriptText[kMaxDialogScripts + 1][kMaxDialogScriptLines + 1];

// Builds the lines of script dialogScript between the speaker
// and the listener (0 = none) for trigger `trigger`.
void startDialogScript(int speaker, int listener, int trigger);

// The hook start-up calls once the texts are set; the built-in scripts need nothing from it.
void startupStub();

inline int dialogScript = 0;    // number of the running script, 0 = none
inline int dialogLine = 0;      // index of the current line in dialogList, from 0
inline int dialogSkip = 0;      // 1 = the players may skip lines
inline int dialogEndEvent = 0;  // event toggled when the dialogue ends, 0 = none
inline int dialogTrigger = 0;   // trigger used up when the dialogue ends, 0 = none
