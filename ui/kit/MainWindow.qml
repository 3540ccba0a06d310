import QtQuick
import Torvek

Window {
    id: window

    required property LabelField toast
    required property var ads

    width: 390
    height: 844
    minimumWidth: 360
    minimumHeight: 560
    title: Tr.of("app_name")
    color: Theme.background

    Item {
        id: screens
        objectName: "ScreensContainer"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(window.width, Theme.widestContent)
        height: window.height
        clip: true
    }

    // The top of the bottom sheet open on any screen in view, in the window's place; -1 while none is.
    function openSheetTop(): real {
        let top = -1;
        const pages = screens.children;
        for (let i = 0; i < pages.length; ++i) {
            const page = pages[i];
            if (!page) continue;
            const sheetTop = page["openSheetTop"];  // a screen's page alone has one
            if (typeof sheetTop !== "number" || !page.visible || sheetTop < 0) continue;
            const y = page.mapToItem(contentItem, 0, sheetTop).y;
            top = top < 0 ? y : Math.min(top, y);
        }
        return top;
    }

    // The toast sits low on the window, unless there it would cover the line being typed in or the text just above
    // or below that line, which tells what to type; then it goes just above them, or just below without room above.
    // Over an open bottom sheet it goes above the sheet, whose controls fill it to its foot; a sheet too tall for
    // that leaves only its handle and title under the toast.
    // `shown` is only read so that each toast is placed when it shows, for the screen as it is then: the field may
    // have moved since the last one.
    function toastPlace(toastHeight: real, shown: bool): real {
        const low = height - toastHeight - 92;
        const gap = 12;
        const sheetTop = openSheetTop();
        if (sheetTop >= 0) return Math.max(gap, Math.min(low, sheetTop - gap - toastHeight));

        const field = activeFocusItem;
        if (!(field instanceof TextInput) || !field.visible) return low;

        let top = field.mapToItem(contentItem, 0, 0).y;
        let bottom = top + field.height;
        const siblings = field.parent ? field.parent.children : [];
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] !== field) continue;
            for (const near of [siblings[i - 1], siblings[i + 1]]) {
                if (!(near instanceof Text || near instanceof TextInput) || !near.visible) continue;
                const nearTop = near.mapToItem(contentItem, 0, 0).y;
                top = Math.min(top, nearTop);
                bottom = Math.max(bottom, nearTop + near.height);
            }
        }
        if (low + toastHeight + gap <= top || low >= bottom + gap) return low;
        return top - gap - toastHeight >= gap ? top - gap - toastHeight : bottom + gap;
    }

    PlaceholderAd { anchors.fill: parent; ads: window.ads }

    // Taps go through the toast: it never stands between the user and a button.
    Rectangle {
        objectName: "Toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: window.toastPlace(height, window.toast.visible)
        width: message.width + 2 * message.x
        height: message.height + 2 * message.y
        radius: 12
        color: Theme.text
        opacity: window.toast.visible ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: Theme.mediumTime
                easing.type: window.toast.visible ? Theme.showEase : Theme.hideEase
            }
        }

        Paragraph {
            id: message
            x: Theme.margin
            y: 12
            width: Math.min(implicitWidth, window.width - 4 * Theme.margin, 460)
            plain: window.toast.text
            tone: Theme.background
            font.weight: Font.Medium
        }
    }
}
