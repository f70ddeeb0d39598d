#pragma once
// A program folder with the window open and every table fresh, for the editor tools: content
// written with the kit into the folder, and scripted input for their modal loops.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "contentkit/file_output.h"
#include "contentkit/png_writer.h"
#include "platform/graphics.h"
#include "platform/test_seams.h"
#include "shared/constant_tables.h"
#include "support/game_tables.h"
#include "support/program_folder.h"

class EditorToolsTest : public testing::Test {
  protected:
    static constexpr int kPlaceholderSize = 12;  // gfx/stuff/missing.png

    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetGameTables();
        fillImageFolderNames();
        writePicture("gfx/stuff/missing.png", kPlaceholderSize, kPlaceholderSize);
    }

    void TearDown() override {
        setPollHook({});
        resetGameTables();
    }

    void writePicture(const std::string& relative, int width, int height) const {
        contentkit::writePng(folder.file(relative),
                             contentkit::RgbaImage(width, height, {200, 100, 50, 255}));
    }

    void writeFile(const std::string& relative, const std::string& text = "x") const {
        contentkit::writeFileBytes(folder.file(relative),
                                   {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }

    // A modal loop that has not ended after `frames` more frames stops the test instead of
    // hanging it.
    static void stopAfter(int frames) {
        const int last = flippedFrames() + frames;
        setPollHook([last] {
            if (flippedFrames() > last) {
                setPollHook({});
                throw std::runtime_error("the editor loop did not end");
            }
        });
    }

    // A click of the left (1) or right (2) button at (x, y), `inFrames` frames from now.
    static void click(int inFrames, float x, float y, int button = 1) {
        const int frame = flippedFrames() + inFrames;
        scriptMouseMove(frame, x, y);
        scriptMouseButton(frame, button, true);
        scriptMouseButton(frame + 1, button, false);
    }

    static void pressKey(int inFrames, int code) {
        scriptKey(flippedFrames() + inFrames, code, true);
        scriptKey(flippedFrames() + inFrames + 1, code, false);
    }

    // The characters typed `inFrames` frames from now, then Enter.
    static void typeLine(int inFrames, const std::string& text) {
        const int frame = flippedFrames() + inFrames;
        for (const char c : text) {
            InputEvent typed;
            typed.kind = InputEventKind::TextInput;
            typed.code = static_cast<unsigned char>(c);
            scriptInput(frame, typed);
        }
        scriptKey(frame + 1, 13, true);
        scriptKey(frame + 2, 13, false);
    }

    ProgramFolder folder;
};
