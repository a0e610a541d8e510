// The decorative frame, 32 px wide, drawn around the whole screen on top of everything, in the
// menus and in play alike. Cut once from one picture into four strips.
#pragma once

const int OBRAMOWKA_THICKNESS = 32;
const int OBRAMOWKA_RENDER_ORDER = 650;   // above every dialog

void OBRAMOWKA___Init();
void OBRAMOWKA___DeInit();
void OBRAMOWKA___Render();
// The strip 0..3 (top, bottom, left, right), null when absent; for checks from outside.
struct strTexture;
strTexture* OBRAMOWKA___Bar(int i);
