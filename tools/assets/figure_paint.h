// Figures in the manner of temple wall paintings: strict profile heads with a frontal eye and its
// long dark outline, flat colour areas with a thin dark outline, broad gold collars and the
// headdresses that tell the figures apart (the goddess's sun disc between cow horns, tall plumes,
// the princess's circlet, the falcon head of a god). Used by the story and goddess pictures.
#pragma once
#include <cairo.h>

#include "tools/assets/draw_kit.h"

enum
{
    HEADDRESS_NONE,
    HEADDRESS_HATHOR,  // sun disc between cow horns on a low crown
    HEADDRESS_PLUMES,  // two tall plumes on a low crown
    HEADDRESS_CIRCLET, // gold circlet with a lotus at the brow
    HEADDRESS_FALCON,  // a falcon's head under a sun disc
    HEADDRESS_NEMES    // striped royal head cloth of a prince
};

struct strFigureStyle
{
    strDrawColour skin;   // ochre for women, red-brown for men, as the old painters did
    strDrawColour hair;   // wig colour (blue-black)
    strDrawColour dress;  // garment
    strDrawColour accent; // collar and crown inlay colour (turquoise, lapis, red)
    int iHeaddress;
    bool bFemale;
    void Init();
};

// A head in profile, facing right unless bFaceLeft; (x, y) is the centre of the face at eye
// height and dScale the height from chin to crown (without the headdress).
void FIGURE___Head(cairo_t* cr, const strFigureStyle& style, double x, double y, double dScale, bool bFaceLeft);
// Head, neck, frontal shoulders, collar and the garment down to dScale * 2.6 below the eye (the
// picture's edge or a fade cuts it).
void FIGURE___Bust(cairo_t* cr, const strFigureStyle& style, double x, double y, double dScale, bool bFaceLeft);
// A young man kneeling on both knees, facing right, arms raised to hold up an offering bowl whose
// rim centre is at (dBowlX, dBowlY); dScale is the head height.
void FIGURE___KneelingPrince(cairo_t* cr, const strFigureStyle& style, double dBowlX, double dBowlY, double dScale);
