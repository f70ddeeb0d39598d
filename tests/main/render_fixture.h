#pragma once
// The graphics mode open, every table at its start values, a frame timer to wait on and the
// draw log on; pictures written into the program folder, and glyphs of bitmap font 1 whose
// drawn text can be read back from the log.
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "contentkit/png_writer.h"
#include "frontend/frontend_reset.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/bitmap_font.h"
#include "shared/frame_timing.h"
#include "support/draw_log.h"
#include "support/game_tables.h"
#include "support/program_folder.h"

class RenderTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetAll();
        curFrameTimer = CreateTimer(60);
        setDrawLogEnabled(true);
        clearDrawLog();
    }

    void TearDown() override {
        setDrawLogEnabled(false);
        FreeTimer(curFrameTimer);
        resetAll();
    }

    static void resetAll() {
        resetGameTables();
        resetFrontendTables();
    }

    // A picture of one colour, loaded with no options; every call gives a new handle.
    int image(int width, int height, contentkit::Rgba colour = {255, 255, 255, 255}) {
        const std::string name = "picture" + std::to_string(++pictures_) + ".png";
        contentkit::writePng(folder.file(name), contentkit::RgbaImage(width, height, colour));
        return LoadImage(name, 0);
    }

    // Glyphs 8 px wide for the printable characters of font 1.
    void loadGlyphs() {
        for (int c = 32; c <= 126; ++c) {
            fontGlyph[1][c] = image(8, 16);
            fontGlyphWidth[1][c] = 8;
            glyphChar_[fontGlyph[1][c]] = static_cast<char>(c);
        }
    }

    struct DrawnText {
        std::string text;
        float x = 0;
        DrawRecord first;  // the first glyph, with the drawing state it used
    };

    // The glyphs drawn on the line at y, in drawing order, from the draw log's entry `from` on.
    DrawnText textAt(float y, std::size_t from = 0) const {
        DrawnText drawn;
        const std::vector<DrawRecord>& log = drawLog();
        for (std::size_t i = from; i < log.size(); ++i) {
            const DrawRecord& record = log[i];
            const auto glyph = glyphChar_.find(record.image);
            if (record.call != "DrawImage" || record.y != y || glyph == glyphChar_.end()) continue;
            if (drawn.text.empty()) {
                drawn.x = record.x;
                drawn.first = record;
            }
            drawn.text += glyph->second;
        }
        return drawn;
    }

    // The image draws of one picture.
    static std::vector<DrawRecord> drawsOf(int picture) {
        std::vector<DrawRecord> found;
        for (const DrawRecord& record : drawLog()) {
            if (record.image == picture) found.push_back(record);
        }
        return found;
    }

    ProgramFolder folder;

  private:
    int pictures_ = 0;
    std::map<int, char> glyphChar_;
};
