// Colour inks: the draw colour from a palette hue and brightness (Ink) or from a colour
// wheel (InkRot), and the target clear colour from the same wheel (BGRot).
#pragma once
#include "Globals.h"

int Ink(int fn, float fd);
int InkRot(float fang, float fsat, float fbright, float flit);
int BGRot(float fang, float fsat, float fbright);
