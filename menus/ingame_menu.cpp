// In-game menu. Its buttons arrive with the menus work; until then the menu opens and closes
// (Escape, the HUD's menu button) but offers no choice of its own.
#include "menus/ingame_menu.h"

namespace {
bool g_bActive = false;
} // namespace

void INGAME_MENU___Init()
{
    g_bActive = false;
}

void INGAME_MENU___DeInit()
{
    g_bActive = false;
}

void INGAME_MENU___StartMenu()
{
    g_bActive = true;
}

void INGAME_MENU___ExitMenu(bool)
{
    g_bActive = false;
}

bool INGAME_MENU___IsMenuActive()
{
    return g_bActive;
}

int INGAME_MENU___Update()
{
    return INGAME_MENU_NOTHING;
}

void INGAME_MENU___Render()
{
}
