/*
 * Asks for a new stadium name, and on refusal stays open with a message.
 */
#include "ui/franchise/stadium/StadiumRenameDialog.h"

#include "engine/core/util/Require.h"
#include "engine/franchise/stadium/StadiumOffice.h"

namespace torvek {

void StadiumRenameDialog::Show() {
    DialogTitle.SetText(Require(stadium, "the stadium to rename").Name);
    NameInput.SetText(stadium->Name);
    // Hides a refusal left from an earlier opening.
    Refusal.SetVisible(false);
    GameBottomSheet::Show();
}

void StadiumRenameDialog::OnValidateClick() {
    if (StadiumOffice::Rename(*stadium, NameInput.Text()) != StadiumOffice::Outcome::Done) {
        Refusal.SetText(GetString("stadium_rename_invalid"));
        return Refusal.SetVisible(true);
    }
    Hide();
    // Runs after the rename, so the host redraws with the new name; it may be unset.
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_StadiumRenameDialog.cpp"
