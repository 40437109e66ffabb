// Layer blend modes: names and the effect panel's order. The blend itself is
// inline in the header, because it runs in every effect's pixel loop.

#include "core/MP_calc_layer.h"

namespace {

// Display names indexed directly by blend mode number. Entry 0 is the plain "Normal" mode, which
// MP_calcLayerMethodOpacity passes through without blending; entries 1 to 42 match the cases of
// MP_calcLayerMethod.
const char* const s_layerModeNames[MP_LAYER_MODES + 1] = {
    "Blendmode Normal",
    "Blendmode Aufhellen",
    "Blendmode Abdunkeln",
    "Blendmode Multiplizieren",
    "Blendmode Durchschnitt",
    "Blendmode Länge",
    "Blendmode Doppelte Stärke",
    "Blendmode Differenz",
    "Blendmode Negation",
    "Blendmode Negativ Multiplizieren",
    "Blendmode Ausschluss",
    "Blendmode Quadratische Division",
    "Blendmode Weiches Licht",
    "Blendmode Hartes Licht",
    "Blendmode Farbig abwedeln",
    "Blendmode Farbig nachbelichten",
    "Blendmode Linear abwedeln",
    "Blendmode Linear nachbelichten",
    "Blendmode Lineares Licht",
    "Blendmode Strahlendes Licht",
    "Blendmode Lichtpunkt",
    "Blendmode Harte Mischung",
    "Blendmode Reflektieren",
    "Blendmode Leuchten",
    "Blendmode Phoenix",
    "Blendmode Division",
    "Blendmode Kubisch",
    "Blendmode Euklidisch",
    "Blendmode Farbe expandieren",
    "Blendmode Farbe komprimieren",
    "Blendmode Überblenden",
    "Blendmode Invers Addieren",
    "Blendmode Schatten dominieren",
    "Blendmode Mitteltöne dominieren",
    "Blendmode Lichter dominieren",
    "Blendmode Graustufen dominieren",
    "Blendmode Farben dominieren",
    "Blendmode Rotkanal",
    "Blendmode Grünkanal",
    "Blendmode Blaukanal",
    "Blendmode kein Rotkanal",
    "Blendmode kein Grünkanal",
    "Blendmode kein Blaukanal",
};

} // namespace

// Maps panel position to mode number and lists each of 0..42 exactly once. For example, positions
// 3 and 4 swap modes 3 and 4, and position 7 shows mode 26.
const int MP_LayerModePanelOrder[MP_LAYER_MODES + 1] = {
    0,  1,  2,  4,  3,  5,  6,  26, 27, 30, 7,  8,  10, 31, 9,  12, 13, 18, 19, 20, 14, 15,
    16, 17, 22, 23, 28, 29, 21, 11, 24, 25, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
};

// The returned pointer refers to a static string, so the caller must not free it.
const char* MP_UI_GetLayerModeName(int mode)
{
    // The table has MP_LAYER_MODES + 1 entries, so 42 is the last valid mode; -1 and 43 return
    // null.
    if (mode < 0 || mode > MP_LAYER_MODES)
        return nullptr;
    return s_layerModeNames[mode];
}
