#pragma once
// A program folder with the graphics mode open and the draw log on, and the helpers' state at
// its start values.
#include <gtest/gtest.h>

#include <string>

#include "contentkit/png_writer.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/test_seams.h"
#include "shared/camera_state.h"
#include "shared/draw_helpers.h"
#include "shared/message_box.h"
#include "shared/overlay_shapes.h"
#include "shared/resource_images.h"
#include "support/draw_log.h"
#include "support/program_folder.h"

class DrawingTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Graphics(1024, 768, 0));
        resetMessageBox();
        resetShapes();
        resetDrawHelpers();
        camZoom = 1.0f;
        xScr = 0.0f;
        yScr = 0.0f;
        setDrawLogEnabled(true);
        clearDrawLog();
    }

    void TearDown() override {
        setDrawLogEnabled(false);
        lineHImage = 0;
        lineVImage = 0;
        boxImage = 0;
    }

    // A picture of the given size in gfx/stuff/, loaded masked.
    int stuffImage(const std::string& name, int width, int height) {
        std::filesystem::create_directories(folder.file("gfx/stuff"));
        contentkit::writePng(folder.file("gfx/stuff/" + name),
                             contentkit::RgbaImage(width, height, {255, 255, 255, 255}));
        return LoadImage("gfx/stuff/" + name, kImageMasked);
    }

    void loadLineImages() {
        lineHImage = stuffImage("lineH.png", 1, 1);
        lineVImage = stuffImage("lineV.png", 1, 1);
        ASSERT_NE(lineHImage, 0);
        ASSERT_NE(lineVImage, 0);
    }

    ProgramFolder folder;
};
