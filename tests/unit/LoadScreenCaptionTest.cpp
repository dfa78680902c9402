// The loading screen's caption and its one sound, through the real game on the headless backend.
#include <gtest/gtest.h>
#include "Headless.h"
#include "MyGame.h"

// Glyphs of the font slot recorded by the last update, as character codes.
static std::string CaptionOfLastUpdate() {
    std::string text;
    for (int i = 0; i < Bufferup; i++) {
        const float* r = &VELK_Buffer[i * CMD_FLOATS];
        if ((int)r[9] == CMD_IMAGE && r[10] == 99) text += (char)((int)r[13] + 32);
    }
    return text;
}

TEST(LoadScreenCaption, DotsFollowTheStep) {
    HL_Reset();
    HL_Create();
    // The first update's picture is too small to be handed over; from the second on the
    // tiles join it. Update n shows step n + 1.
    HL_Step(1);
    const char* expected[] = {"....Loading....", ".Loading.", "..Loading..", "...Loading..."};
    for (int update = 2; update <= 5; update++) {
        HL_Step(1);
        EXPECT_EQ(CaptionOfLastUpdate(), expected[update - 2]) << "update " << update;
    }
}

TEST(LoadScreenCaption, CaptionIsCentredNearTheBottom) {
    HL_Reset();
    HL_SetDeviceSize(800, 600);
    HL_Create();
    HL_Step(2);
    float left = 1e9f, right = -1e9f;
    for (int i = 0; i < Bufferup; i++) {
        const float* r = &VELK_Buffer[i * CMD_FLOATS];
        if ((int)r[9] != CMD_IMAGE || r[10] != 99) continue;
        left = std::min(left, r[11]);
        right = std::max(right, r[11]);
        EXPECT_FLOAT_EQ(r[12], 600 - 64);
    }
    EXPECT_NEAR((left + right) / 2, 400, 12);
}

TEST(LoadScreenCaption, StepFivePlaysTheStartSoundAtItsOwnPitch) {
    static Sound chime;
    HL_Reset();
    HL_Create();
    HL_Step(1);
    VELK_SFX[96] = &chime;   // the data folder is not needed to hear the call
    HL_ClearAudioCalls();
    HL_Step(3);
    for (const HL_AudioCall& c : HL_AudioCalls) EXPECT_NE(c.op, HLA_PLAY);
    HL_ClearAudioCalls();
    HL_Step(1);   // the update that performs step 5
    int plays = 0;
    for (const HL_AudioCall& c : HL_AudioCalls) {
        if (c.op == HLA_PLAY) {
            plays++;
            EXPECT_EQ(c.sound, &chime);
            EXPECT_LE(c.channel, 30);
        }
        if (c.op == HLA_RATE) {
            EXPECT_EQ(c.value, 1.0f);
        }
    }
    EXPECT_EQ(plays, 1);
}
