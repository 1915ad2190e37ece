import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIMainPanel panel
    base: panel
    backdrop: Theme.homeStageBottom
    // A stage this short under the top buttons leaves whoever stands there a corner above a
    // stacked card (about 140 high): the cards then set their button beside their words.
    readonly property bool compactCards: sheet.y - topButtons.y - topButtons.height < 420

    // Where the head (or Mochi's ears) of whoever stands on the podium stands: a tenth of the way
    // down from under the top row to the podium, so that a hand raised in the dance stays clear
    // of the top row and the figure stands on the stage as the look's character does. A card on
    // a short stage lifts the podium so far that the head stands level with the top row instead,
    // between the title and the buttons.
    readonly property bool levelWithTopRow: !rail.across && compactCards && stage.cardTop < stage.height
    readonly property real headTop: {
        const ceiling = topButtons.y + topButtons.height + Theme.s8
        return levelWithTopRow ? title.y : ceiling + 0.1 * (stage.podiumY - ceiling)
    }

    Stage {
        id: stage
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: sheet.top
        anchors.bottomMargin: -Theme.radiusSheet
        topColor: Theme.homeStageTop
        bottomColor: Theme.homeStageBottom
        // The sheet overlaps the podium's foot (the lowest 8 of its 34), so that whoever stands
        // there, the avatar or Mochi, stands as tall as the stage allows. A card standing on the
        // stage (sign-in, the avatar's status) lifts the podium above it, so that it hides no part
        // of whoever stands there.
        readonly property real cardTop: loginCard.visible ? loginCard.y : statusBanner.visible ? statusBanner.y : height
        podiumY: Math.min(height - Theme.radiusSheet - 26, cardTop - 40 - Theme.s8)
        // Behind a figure this tall the halos centre on its hips rather than its knees.
        readonly property real figureTop: avatarView.visible ? root.headTop : unknown.figureTop
        haloLift: Math.max(0, podiumY - width * 0.27 - (figureTop + 0.45 * (podiumY - figureTop)))
        // Beside an avatar rail lying across, whoever stands here stands to its left.
        podiumCentre: rail.across ? (rail.x - Theme.s8) / 2 : width / 2
        podiumWidth: rail.across ? (rail.x - Theme.s8) * 0.8 : width * 0.52
    }

    // The main avatar dances on the podium; where none stands, Mochi below takes its place. The
    // camera stands the avatar at four fifths of the view's height, over three fifths of it, so
    // the view spans from where the head stands (`headTop`) to the podium's line, and reaches up
    // behind the top row where the camera's headroom (a fifth of the view) lies. Beside an avatar
    // rail lying across, it dances to the rail's left, as Mochi stands.
    StageView {
        id: avatarView
        objectName: "m_AvatarStage"
        anchors.left: stage.left
        y: (root.headTop - 0.25 * stage.podiumY) / 0.75
        width: 2 * stage.podiumCentre
        height: (stage.podiumY - y) / 0.80
        visible: !root.panel.m_UnknowIcon.visible && !root.panel.m_LoginBanner.visible
        stage: root.panel.avatarStage
        DragHandler {
            target: null
            onActiveChanged: if (active) root.panel.OnMetaFingerDown(centroid.pressPosition.x)
            onCentroidChanged: if (active) root.panel.OnMetaFingerUpdate(centroid.position.x)
        }
        // Where the avatar will stand, while it loads.
        Spinner {
            objectName: root.panel.m_LoadAvatarSpinner.objectName
            visible: root.panel.m_LoadAvatarSpinner.visible
            running: visible
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.podiumY * 0.6
        }
    }
    // The podium under the avatar, where five quick taps ask to delete a scanned avatar.
    Item {
        objectName: root.panel.m_DeleteArea.objectName
        visible: root.panel.m_DeleteArea.visible
        width: stage.podiumWidth * 1.08
        height: 56
        x: stage.podiumCentre - width / 2
        y: stage.podiumY - height / 2
        Accessible.role: Accessible.Button
        Accessible.name: root.panel.m_DeleteArea.objectName
        GestureArea { anchors.fill: parent; dragEnabled: false; onTapped: count => root.panel.m_DeleteArea.tapWithCount(count) }
    }

    // Title, bell and profile.
    Wordmark {
        id: title
        x: Theme.margin
        y: Theme.s16
    }
    Row {
        id: topButtons
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: title.verticalCenter
        spacing: Theme.s8
        RoundButton {
            control: root.panel.m_NotificationBtn
            RedDot {
                objectName: root.panel.m_NewNotificationCheckmark.objectName
                visible: root.panel.m_NewNotificationCheckmark.visible
                x: parent.width - 14; y: 4
            }
        }
        RoundButton { control: root.panel.m_PersonalInfoBtn }
    }

    // Where no avatar stands, Mochi keeps the podium and says why.
    Item {
        id: unknown
        objectName: root.panel.m_UnknowIcon.objectName
        visible: root.panel.m_UnknowIcon.visible
        // Mochi stands whole on the podium, above any card, its ears where the avatar's head
        // stands (under its tip, when it says one), and no taller than the stage is wide, as the
        // look's character stands; a rail lying across keeps it to the rail's left. Its picture
        // leaves a clear band above the ears (`headroom` of its side).
        readonly property real headroom: 0.11
        readonly property real ceiling: root.headTop + (tip.wanted ? tip.height + Theme.s8 : 0)
        readonly property real side: Math.min(Math.min(stage.podiumY + 24 - ceiling, stage.width) / (1 - headroom),
                                              rail.across ? rail.x - Theme.s8 : Infinity)
        readonly property real figureTop: y + headroom * side
        width: side; height: side
        x: rail.across ? Math.max(0, (rail.x - side) / 2) : (parent.width - side) / 2
        y: stage.podiumY + 24 - side
        Image {
            anchors.fill: parent
            source: Theme.art("mochi-wave")
            sourceSize: Qt.size(512, 512)
            asynchronous: true
        }
        Rectangle {
            id: tip
            objectName: "MochiTip"
            // Centred over Mochi and clear of the upright avatar rail on either side.
            readonly property real widest: root.width - 2 * (Theme.margin + (rail.across ? 0 : rail.width + Theme.s8))
            // The status banner, when it shows, tells of the avatar being made instead.
            readonly property bool wanted: root.panel.m_UnknowIcon.text !== "" && !root.panel.m_LoginBanner.visible
                                           && !statusBanner.visible
            visible: wanted
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.headroom * parent.side - height - Theme.s8
            width: Math.min(bubble.implicitWidth + Theme.s24, widest)
            height: bubble.implicitHeight + Theme.s16
            radius: Math.min(height / 2, Theme.radiusCard)
            color: "white"
            Text {
                id: bubble
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.widest - Theme.s24)
                text: root.panel.m_UnknowIcon.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.family: Theme.fontFamily
                font.pixelSize: Theme.body
                font.bold: true
                color: Theme.ink
            }
        }
    }

    // The avatar rail: the main avatar's thumbnail (to the chooser), the creation entry and the
    // studio scan. It stands above the podium, and above whichever card stands on the stage;
    // where a short screen leaves no room for it upright under the top buttons, it lies across.
    Rectangle {
        id: rail
        readonly property real cardTop: loginCard.visible ? loginCard.y : statusBanner.visible ? statusBanner.y : sheet.y
        readonly property real ceiling: topButtons.y + topButtons.height + Theme.s8
        readonly property real abovePodium: Math.min(stage.podiumY - Theme.s24, cardTop - Theme.s12)
        readonly property int count: (root.panel.m_AvatarListBtn.visible ? 1 : 0) + (root.panel.m_SmallAddAvatarBtn.visible ? 1 : 0)
                                     + (root.panel.m_AddAvatarBtn.visible ? 1 : 0)
        readonly property real uprightHeight: count * Theme.touch + (count - 1) * Theme.s8 + Theme.s16
        // Upright, the rail may come down beside the podium (whose side it clears) rather than
        // lie across and push whoever stands there into the stage's corner.
        readonly property real lowest: abovePodium - uprightHeight >= ceiling ? abovePodium
                                       : Math.max(abovePodium, cardTop - Theme.s12)
        readonly property bool across: lowest - uprightHeight < ceiling
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: lowest - height
        width: railButtons.implicitWidth + (across ? Theme.s16 : 12)
        height: railButtons.implicitHeight + (across ? 12 : Theme.s16)
        radius: Math.min(width, height) / 2
        color: Qt.rgba(1, 1, 1, 0.6)
        Grid {
            id: railButtons
            anchors.centerIn: parent
            columns: rail.across ? Math.max(1, rail.count) : 1
            spacing: Theme.s8
            Item {
                objectName: root.panel.m_AvatarListBtn.objectName
                visible: root.panel.m_AvatarListBtn.visible
                width: Theme.touch; height: Theme.touch
                Accessible.role: Accessible.Button
                Accessible.name: root.panel.m_AvatarListBtn.text
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.peach
                    border.width: 2
                    border.color: Theme.orangeBottom
                    clip: true
                    Picture { anchors.fill: parent; anchors.margins: 3; control: root.panel.m_AvatarThumbnail }
                    Picture { anchors.fill: parent; anchors.margins: 3; control: root.panel.m_DefaultAvatarThumbnail }
                }
                MouseArea { anchors.fill: parent; onClicked: root.panel.m_AvatarListBtn.click() }
            }
            Item {
                width: Theme.touch; height: Theme.touch
                visible: root.panel.m_SmallAddAvatarBtn.visible
                // While the user has no avatar, an orange halo pulses behind the "+".
                Rectangle {
                    objectName: root.panel.m_SmallAddAvatarBtnBG.objectName
                    visible: root.panel.m_SmallAddAvatarBtnBG.visible
                    anchors.centerIn: parent
                    width: parent.width + 10; height: width; radius: width / 2
                    opacity: 0.55
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.orangeTop }
                        GradientStop { position: 1; color: Theme.orangeBottom }
                    }
                }
                Pulse { subject: addButton; running: root.panel.addAvatarPulsing; scaleTo: root.panel.maxScale; halfPeriod: root.panel.duration * 1000 }
                RoundButton { id: addButton; control: root.panel.m_SmallAddAvatarBtn; anchors.fill: parent }
            }
            RoundButton { control: root.panel.m_AddAvatarBtn }
        }
    }

    // Signed out: the invitation to sign in, on the stage above the sheet.
    Rectangle {
        id: loginCard
        objectName: root.panel.m_LoginBanner.objectName
        visible: root.panel.m_LoginBanner.visible
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: sheet.top
        anchors.bottomMargin: Theme.s16
        height: bannerColumn.implicitHeight + 2 * Theme.s16
        radius: Theme.radiusCard
        color: "white"
        Rectangle { anchors.fill: parent; radius: parent.radius; y: 2; z: -1; color: Theme.shadow }
        Grid {
            id: bannerColumn
            x: Theme.s16
            y: Theme.s16
            width: parent.width - 2 * Theme.s16
            columns: root.compactCards ? 2 : 1
            spacing: Theme.s12
            verticalItemAlignment: Grid.AlignVCenter
            AppText {
                control: root.panel.m_LoginBanner
                role: "title"
                width: root.compactCards ? parent.width - loginButton.width - parent.spacing : parent.width
                horizontalAlignment: root.compactCards ? Text.AlignLeft : Text.AlignHCenter
            }
            PrimaryButton {
                id: loginButton
                control: root.panel.m_LoginBtn
                look: "main"
                width: root.compactCards ? implicitWidth : parent.width
                Pulse { subject: loginButton; running: root.panel.loginBtnPulsing && loginButton.visible; scaleTo: root.panel.maxScale; halfPeriod: root.panel.duration * 1000 }
            }
        }
    }

    // Signed in: where the selfie avatar stands, on the stage above the sheet.
    UnlockBanner {
        id: statusBanner
        banner: root.panel.m_UnlockBanner
        compact: root.compactCards
        visible: banner.alpha > 0 && !root.panel.m_LoginBanner.visible
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        anchors.bottom: sheet.top
        anchors.bottomMargin: Theme.s16
    }

    // The white sheet of entries.
    Rectangle {
        id: sheet
        objectName: root.panel.m_LoginBtnGroup.objectName
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: entries.implicitHeight + Theme.s16 + Theme.s24
        radius: Theme.radiusSheet
        color: Theme.card
        Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: Theme.radiusSheet; color: Theme.card }
        Column {
            id: entries
            x: Theme.margin
            y: Theme.s16
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gridGap
            Row {
                spacing: Theme.gridGap
                HomeEntryTile {
                    width: (entries.width - Theme.gridGap) / 2
                    control: root.panel.m_ARBtn
                    topColor: Theme.orangeTop
                    bottomColor: Theme.orangeBottom
                    textColor: Theme.ink
                    art: "mochi-wave"
                }
                HomeEntryTile {
                    width: (entries.width - Theme.gridGap) / 2
                    control: root.panel.m_StickerIpBtn
                    topColor: Theme.purpleTop
                    bottomColor: Theme.purpleBottom
                    textColor: "white"
                    art: "mochi-yay"
                    RedDot {
                        objectName: root.panel.m_StickerOpsionsRedPoint.objectName
                        visible: root.panel.m_StickerOpsionsRedPoint.visible
                        x: parent.width - width - Theme.s12; y: Theme.s12
                    }
                }
            }
            // The quick ways: my stickers, a LINE or a GIF set at once, and the campaign's card.
            Row {
                id: shortcuts
                readonly property int count: root.panel.m_AICardBtn.visible ? 4 : 3
                readonly property real tileWidth: (entries.width - (count - 1) * Theme.gridGap) / count
                spacing: Theme.gridGap
                ShortcutTile { width: shortcuts.tileWidth; control: root.panel.m_MyStickerBtn; tint: Theme.mint }
                ShortcutTile { width: shortcuts.tileWidth; control: root.panel.m_StickerLineBtn; tint: Theme.peach }
                ShortcutTile {
                    width: shortcuts.tileWidth
                    control: root.panel.m_StickerGifBtn
                    tint: Theme.lilac
                    marked: root.panel.m_StickerOpsionsRedPoint.visible
                }
                ShortcutTile { id: aiCardTile; width: shortcuts.tileWidth; control: root.panel.m_AICardBtn; tint: Theme.rose }
            }
        }
    }
    WhileShown {
        shown: root.panel.m_AvatarCreateSelect.shown
        sourceComponent: Component { AvatarCreateSelectSheet { chooser: root.panel.m_AvatarCreateSelect } }
    }
    WhileShown {
        shown: root.panel.m_AvatarPicker.shown
        sourceComponent: Component { AvatarPickerView { sheet: root.panel.m_AvatarPicker } }
    }
    WhileShown {
        shown: root.panel.m_StickerOpsionsObj.visible
        sourceComponent: Component { StickerOptionsSheet { panel: root.panel } }
    }
    WhileShown {
        shown: root.panel.m_UIMainInstructions.visible
        sourceComponent: Component {
            HomeInstructions {
                panel: root.panel
                spotlight: Qt.rect(sheet.x + entries.x + shortcuts.x + aiCardTile.x,
                                   sheet.y + entries.y + shortcuts.y + aiCardTile.y, aiCardTile.width, aiCardTile.height)
            }
        }
    }
}
