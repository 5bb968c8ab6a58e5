/*
 * Answers lookups into the fixed sky by indexes that start at 1. Positions come from the generated
 * tables, while constellation names and object labels are held here. Each lookup tests its index
 * before use and falls back to a default value, so a bad index never reads outside a table.
 */
#include "astro/catalogue.h"

#include <array>

#include "astro/catalogue_data.h"
#include "text/cp437.h"

namespace velmo::astro {

namespace {

// CP437: 0x93 is o with tilde, 0x8E A with diaeresis.
constexpr std::array<ConstellationLabel, kConstellationCount> kConstellations{{
    {"SUUR VANKER", 180.0, 50.0},
    {"ORION", 79.5, 4.0},
    {"LõVI"_cp437, 161.25, 18.0},
    {"LUIK", 300.0, 38.0},
    {"AMBUR", 277.5, -28.0},
    {"VEOMEES", 82.5, 37.0},
    {"LõUNARIST"_cp437, 183.75, -58.0},
    {"SUUR PENI", 103.0, -20.0},
    {"VÄIKE VANKER"_cp437, 247.5, 80.0},
    {"NEITSI", 198.75, 0.0},
    {"ANDROMEEDA", 15.0, 30.0},
    {"KIIL", 135.0, -62.0},
    {"KASSIOPEIA", 15.0, 56.0},
    {"SKORPION", 251.25, -31.0},
    {"KAKSIKUD", 110.0, 22.0},
    {"KENTAUR", 210.0, -50.0},
    {"ERIDANUS", 60.0, -35.0},
    {"PURJED", 135.0, -42.0},
}};

// Most catalogue entries have no label, so the few that do are stored with their index.
struct Label {
  int index;
  std::string_view text;
};

constexpr std::array<Label, 23> kLabels{{
    {1, "Sirius"},
    {2, "Canopus"},
    {3, "alfa Centauri"},
    {4, "Vega"},
    {5, "Arcturus"},
    {6, "Capella"},
    {7, "Rigel"},
    {8, "Procyon"},
    {9, "Achernar"},
    {11, "Altair"},
    {12, "Betelgeuse"},
    {13, "Aldebaran"},
    {15, "Spica"},
    {16, "Antares"},
    {17, "Pollux"},
    {18, "Fomalhaut"},
    {19, "Deneb"},
    {21, "Regulus"},
    {25, "Castor"},
    {26, "Põhjanael"_cp437},
    {27, "Gemma"},
    {174, "Plejaadid"},
    {177, "Andromeeda udukogu"},
}};

}  // namespace

SkyPoint catalogue_entry(int index) {
  if (index < 1 || index > kCatalogueSize) return {0.0, 0.0};
  // The generated tables leave element 0 unused, so the index goes in unshifted, unlike in
  // constellation.
  return catalogue_data::catalogue_entries()[static_cast<std::size_t>(index)];
}

int brightness_class(int index) {
  if (index < 1 || index > kStarCount) return -1;
  // Each test relies on the ones before it: 24 fails the first and gives 1, 25 gives 2. Entries
  // 174 to 177 are in the catalogue but are not stars, so they have already returned -1.
  if (index <= 9) return 0;
  if (index <= 24) return 1;
  if (index <= 99) return 2;
  return 3;
}

const ConstellationLabel& constellation(int k) {
  // The function returns a reference and needs a real row to refer to, so there is no empty result
  // for a bad k.
  if (k < 1 || k > kConstellationCount) k = 1;
  return kConstellations[static_cast<std::size_t>(k - 1)];
}

SkyPoint milky_way_point(int i) {
  if (i < 1 || i > kMilkyWaySize) return {0.0, 0.0};
  return catalogue_data::milky_way_points()[static_cast<std::size_t>(i)];
}

std::string_view object_label(int index) {
  if (index < 1) return {};
  // The rows are searched one by one, so their order does not matter. The returned views point at
  // string constants and stay valid for the whole run.
  for (const Label& l : kLabels) {
    if (l.index == index) return l.text;
  }
  return {};
}

}  // namespace velmo::astro
