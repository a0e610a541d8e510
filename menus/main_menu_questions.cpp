// The main menu's own questions.
#include "menus/main_menu_questions.h"

#include "data/localization.h"
#include "data/player.h"
#include "ui/dialog_box.h"
#include "ui/game_button.h"
#include "ui/menu_widgets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The dialogs of one stay in the menu.
struct strMenuQuestions
{
    strGameDialogBox* pProfileNotice;
    strGameDialogBox* pSaveFound;
    // Only nulls the two pointers; DeInit destroys both dialogs before calling it, and calling it
    // alone would drop open dialogs without destroying them.
    void Init() { pProfileNotice = pSaveFound = nullptr; }
};
strMenuQuestions Questions;
} // namespace

// The name on a line of its own above what happened.
void MAIN_MENU_QUESTIONS___ShowNextProfileNotice()
{
    strProfileNotice n;
    // The open-notice test comes first, so no notice is taken from PLAYER___TakeNotice, and then
    // lost, while another is still showing.
    if (Questions.pProfileNotice || !PLAYER___TakeNotice(&n))
        return;
    const char* szWhat =
        LOCALIZATION___GetText(n.iKind == PLAYER_NOTICE_RESTORED ? "profile_restored" : "profile_set_aside");
    // The text built below uses '^' to put the name on a line of its own, so any '^' inside the
    // name becomes a space to keep the name on one line.
    std::replace(n.szName, n.szName + strlen(n.szName), '^', ' ');
    char szText[GAMEBUTTON_TEXT_SIZE];
    // An empty name adds no '^'. For example, name "Ann" gives "Ann^" followed by the notice text,
    // while "" gives the notice text alone. snprintf cuts anything longer than
    // GAMEBUTTON_TEXT_SIZE.
    snprintf(szText, sizeof(szText), "%s%s%s", n.szName, n.szName[0] ? "^" : "", szWhat);
    Questions.pProfileNotice = MENU_WIDGETS___OpenDialog(DIALOG_PROFILE, szText);
}

bool MAIN_MENU_QUESTIONS___UpdateProfileNotice()
{
    if (!GAME_DIALOG_BOX___IsOn(Questions.pProfileNotice))
        return false;
    // Only an OK answer closes this notice, and the next queued notice opens in the same frame, so
    // several notices follow one another without a gap.
    if (MENU_WIDGETS___DialogAnswer(Questions.pProfileNotice, DIALOG_RESULT_OK) == DIALOG_RESULT_OK)
    {
        MENU_WIDGETS___CloseDialog(&Questions.pProfileNotice);
        MAIN_MENU_QUESTIONS___ShowNextProfileNotice();
    }
    // True even on the frame the last notice closes, so the caller still treats that frame as
    // taken by the notice.
    return true;
}

bool MAIN_MENU_QUESTIONS___IsProfileNoticeOn()
{
    return GAME_DIALOG_BOX___IsOn(Questions.pProfileNotice);
}

void MAIN_MENU_QUESTIONS___RenderProfileNotice()
{
    GAME_DIALOG_BOX___Render(Questions.pProfileNotice);
}

void MAIN_MENU_QUESTIONS___AskSaveFound()
{
    Questions.pSaveFound = MENU_WIDGETS___OpenDialog(DIALOG_SAVE, LOCALIZATION___GetText("save_found"));
}

bool MAIN_MENU_QUESTIONS___IsSaveFoundOn()
{
    return GAME_DIALOG_BOX___IsOn(Questions.pSaveFound);
}

int MAIN_MENU_QUESTIONS___SaveFoundAnswer()
{
    const int r = MENU_WIDGETS___DialogAnswer(Questions.pSaveFound, DIALOG_RESULT_CANCEL);
    // DIALOG_RESULT_NONE means still undecided; any other answer closes the question, so each
    // answer is reported once.
    if (r != DIALOG_RESULT_NONE)
        MENU_WIDGETS___CloseDialog(&Questions.pSaveFound);
    return r;
}

void MAIN_MENU_QUESTIONS___RenderSaveFound()
{
    GAME_DIALOG_BOX___Render(Questions.pSaveFound);
}

void MAIN_MENU_QUESTIONS___DeInit()
{
    GAME_DIALOG_BOX___Destroy(&Questions.pSaveFound);
    GAME_DIALOG_BOX___Destroy(&Questions.pProfileNotice);
    Questions.Init();
}
