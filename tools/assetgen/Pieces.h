// The scenery pieces, centred on the origin: the hanging sky pieces of the small packs at
// 256-px scale, and the standing pieces of the large packs at 512-px scale.
#pragma once
#include "Gen.h"

void CloudPiece(cairo_t* cr, Rgb top, Rgb bottom, double scale, uint64_t seed);
void Bird(cairo_t* cr, Rgb c, double flap);
void SmokePlume(cairo_t* cr, double scale, uint64_t seed);
void Flame(cairo_t* cr, double scale, int k);
void Embers(cairo_t* cr, uint64_t seed);
void AshCloud(cairo_t* cr, double scale, uint64_t seed);
void LavaBomb(cairo_t* cr, int k);
void Snowflake(cairo_t* cr, int k);
void Crystal(cairo_t* cr, int k);
void Scarab(cairo_t* cr);
void Ankh(cairo_t* cr);
void EyeGlyph(cairo_t* cr);
void Leaf(cairo_t* cr, Rgb c, double bend);
void Acorn(cairo_t* cr);

void Tree(cairo_t* cr);
void Pyramid(cairo_t* cr);
void Castle(cairo_t* cr);
