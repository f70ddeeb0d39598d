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
    // The talker's portrait, the box and the text typed out so far, in screen pixels; the drawing
    // scale found on entry is restored afterwards.
    void renderDialog();
    // Ends the line's time at once.
    void advanceDialog();

    // A line said by character slot zId; the last argument is not kept.
    static Dialog Create(const std::string& text, int zId, int zCurGuyType);
};

// Frames a line stays on screen: long texts stay longer, none shorter than this.
inline constexpr int kMinLineFrames = 100;
// Portrait sides: left of the box, or right of it and mirrored.
inline constexpr int kPortraitLeft = 2;
inline constexpr int kPortraitRight = 4;

inline std::list<Dialog> dialogList;  // lines of the running script, in order
// Strings start empty by themselves; an empty-brace initializer of a two-dimensional string
// table crashes clang 14.
inline std::string dialogScriptText[kMaxDialogScripts + 1][kMaxDialogScriptLines + 1];

// Builds the lines of script dialogScript between the speaker
// and the listener (0 = none) for trigger `trigger`.
void startDialogScript(int speaker, int listener, int trigger);

// The hook start-up calls once the texts are set; the built-in scripts need nothing from it.
void startupStub();

inline int dialogScript = 0;                  // number of the running script, 0 = none
inline int dialogLine = 0;                    // index of the current line in dialogList, from 0
inline int dialogSkip = 0;                    // 1 = the players may skip lines
inline int dialogEndEvent = 0;                // event toggled when the dialogue ends, 0 = none
inline int dialogTrigger = 0;                 // trigger used up when the dialogue ends, 0 = none
inline int dialogSpeaker = 0;                 // the character that entered the trigger
inline int dialogListener = 0;                // the one it speaks to, 0 = none
inline int dialogLastSpeaker = 0;             // zId of the last line that ended
inline int dialogLeftSide = kPortraitLeft;    // portrait side of the speaker
inline int dialogRightSide = kPortraitRight;  // portrait side of the listener
