#include "ui/franchise/stadium/StadiumRenameDialog.h"

#include "engine/core/util/Require.h"
#include "franchise/stadium/StadiumOffice.h"

namespace torvek {

void StadiumRenameDialog::Show() {
    DialogTitle.SetText(Require(stadium, "the stadium to rename").Name);
    NameInput.SetText(stadium->Name);
    GameBottomSheet::Show();
}

void StadiumRenameDialog::OnValidateClick() {
    if (StadiumOffice::Rename(*stadium, NameInput.Text()) != StadiumOffice::Outcome::Done) {
        return ToastWithTranslation("stadium_rename_invalid");
    }
    Hide();
    if (onSaved) onSaved();
}

}  // namespace torvek

#include "moc_StadiumRenameDialog.cpp"
