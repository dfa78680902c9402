// The loaders of the image, font and sound slots and their path rules.
#include "Slots.h"

static String ImagePath(int slot, const String& file) {
    if (slot > 69) return "common/" + file + ".png";
    return String(VELK_GameNum) + "/" + file + ".png";
}

int LoadImg(int fimage, const String& fFile, int fFrameWide, int fFrameHigh, int fFrames) {
    // The frame data is set even when the file is missing.
    VELK_ImgD[fimage] = fFrames;
    VELK_ImgW[fimage] = (float)fFrameWide;
    VELK_ImgH[fimage] = (float)fFrameHigh;
    VELK_Img[fimage] = LoadImage(ImagePath(fimage, fFile), fFrameWide, fFrameHigh, fFrames, 1);
    return 0;
}

int LoadFont(int fontid, const String& fFile) {
    VELK_Img[fontid] = LoadImage(ImagePath(fontid, fFile), 64, 64, 128, 1);
    VELK_ImgD[fontid] = 128;
    VELK_Font = fontid;
    return 0;
}

int LoadSFX(int fs, int fu) {
    if (fu == -1) fu = fs;
    VELK_SFX[fs] = nullptr;
    if (fu > 99) return 0;
    String number = String(fu);
    if (fu <= 9) number = "00" + number;
    else number = "0" + number;
    String path = fu >= 70 ? "common/" + number + ".wav" : String(VELK_GameNum) + "/sfx/" + number + ".wav";
    VELK_SFX[fs] = LoadSound(path);
    return 0;
}
