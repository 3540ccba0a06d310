import QtQuick
import QtQuick.Layouts
import Torvek

ScreenPage {
    id: page

    component ToolbarTint: Rectangle {
        id: tint

        required property GroupField field

        width: parent.width
        height: 110
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.faded(Theme.legible(tint.field.color), 0.3) }
            GradientStop { position: 1; color: Theme.faded(Theme.legible(tint.field.color), 0) }
        }
    }

    key: "hub_inbox"
    behind: ToolbarTint { field: page.screen.ToolbarBackground }
    actions: IconButton {
        objectName: "DeleteAllMails"
        visible: page.screen.Content.count > 0
        glyph: "delete_sweep"
        key: "inbox_delete_all"
        onClicked: page.screen.DeleteAllDialog.Show()
    }

    RowList {
        rows: page.screen.Content
        emptyKey: "inbox_empty"
        emptyGlyph: "mark_email_read"
        delegate: ListRow {
            id: row

            required property var cell
            required property int index
            readonly property bool isUnread: cell.UnreadMark.visible

            objectName: "Mail" + index
            text: cell.Subject.text
            topPadding: 12
            bottomPadding: 12
            onClicked: cell.OnClick()

            SenderMark { field: row.cell.SenderLetter }
            ColumnLayout {
                spacing: 2
                Caption { field: row.cell.Sender; tone: row.isUnread ? Theme.text : Theme.muted }
                Body { field: row.cell.Subject; font.pixelSize: 15; font.weight: row.isUnread ? Font.Bold : Font.Normal }
                Caption { field: row.cell.Preview }
            }
            Rectangle { objectName: "Unread"; visible: row.isUnread; implicitWidth: 10; implicitHeight: 10; radius: 5; color: Theme.accent }
        }
    }

    overlays: [
        DetailsPanel {
            view: page.screen.DetailsLayout
            onClosed: page.screen.OnCloseDetailsClick()
            behind: ToolbarTint { field: page.screen.ToolbarBackground }
            actions: IconButton { objectName: "DeleteMail"; glyph: "delete_outline"; key: "inbox_delete"; onClicked: page.screen.OnDeleteMessageClick() }

            Paragraph { objectName: "MailSubject"; field: page.screen.DetailsSubject; font.pixelSize: 22; font.weight: Font.Bold; lineHeight: 1.05 }
            RowLayout {
                spacing: Theme.gap

                SenderMark { field: page.screen.DetailsSenderLetter }
                TwoLines { name: page.screen.DetailsSender; detail: page.screen.DetailsTeamSender }
                TextButton { objectName: "Author"; field: page.screen.AuthorLink; key: "inbox_see_player"; onClicked: page.screen.OnAuthorClick() }
            }
            Card {
                Paragraph { field: page.screen.DetailsText; markup: true; font.pixelSize: 15; lineHeight: 1.3 }
            }

            footer: [
                PrimaryButton { objectName: "MailAction"; field: page.screen.ActionButton; onClicked: page.screen.OnInboxActionClick() },
                SecondaryButton { objectName: "Chat"; field: page.screen.DiscordButton; glyph: "forum"; key: "more_chat"; onClicked: page.screen.OnDiscordClick() }
            ]
        },
        ConfirmSheet {
            objectName: "DeleteAll"
            view: page.screen.DeleteAllDialog
            key: "inbox_delete_all_title"
            messageKey: "inbox_delete_all_text"
            confirmKey: "inbox_delete_all"
            onConfirmed: page.screen.OnDeleteAllMessagesClick()
        }
    ]
}
