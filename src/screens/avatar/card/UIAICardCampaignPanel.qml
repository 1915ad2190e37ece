import QtQuick
import Quibix

PanelFrame {
    id: root
    required property UIAICardCampaignPanel panel
    base: panel

    component GenderChoice: Rectangle {
        id: g
        required property ButtonState control
        required property string iconName
        objectName: control.objectName
        width: 132; height: 132; radius: Theme.radiusTile
        color: control.selected ? Theme.peach : Theme.cell
        border.width: control.selected ? 2 : 0
        border.color: Theme.orangeBottom
        Column {
            anchors.centerIn: parent
            spacing: Theme.s8
            Image { anchors.horizontalCenter: parent.horizontalCenter; source: Theme.icon(g.iconName, Theme.ink); width: 48; height: 48; sourceSize: Qt.size(96, 96) }
            Text { textFormat: Text.PlainText; anchors.horizontalCenter: parent.horizontalCenter; text: g.control.text; font.family: Theme.fontFamily; font.pixelSize: Theme.title; font.bold: true; color: Theme.ink }
        }
        TapHandler { onTapped: g.control.click() }
    }
    component GenderSheet: BottomSheet {
        id: gs
        required property UISelectGender genderSheet
        sheet: genderSheet
        closeControl: genderSheet.m_CloseBtn
        AppText { control: gs.genderSheet.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.s16
            GenderChoice { control: gs.genderSheet.maleBtn; iconName: "gender-male" }
            GenderChoice { control: gs.genderSheet.femaleBtn; iconName: "gender-female" }
        }
        PrimaryButton { control: gs.genderSheet.confirmBtn; width: parent.width }
        PrimaryButton { control: gs.genderSheet.BlockBtn; width: parent.width; opacity: 0.5 }
    }

    TopBar {
        id: bar
        title: root.panel.m_PanelTitle.text
        leftButton: root.panel.m_CloseBtn
    }
    Flickable {
        id: scroll
        objectName: "scrollRect"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: root.panel.scrollBottom + (bottomBar.visible ? bottomBar.height - Theme.buttonHeight : 0)
        width: parent.width
        contentHeight: body.height + Theme.s24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Connections {
            target: root.panel
            function onScrollRequested(y) { scroll.contentY = Math.max(0, Math.min(y, scroll.contentHeight - scroll.height)) }
        }
        Column {
            id: body
            x: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            Rectangle {
                id: banner
                width: parent.width
                height: width * 4 / 9
                radius: Theme.radiusCard
                color: Theme.peach
                clip: true
                Picture { control: root.panel.m_Banner; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
            }

            // Before the free card: what the campaign makes, with both free cards.
            Column {
                width: parent.width
                spacing: Theme.s12
                visible: root.panel.eventDescripation.shown
                AppText { control: root.panel.m_DescriptionTitle; role: "heading"; width: parent.width }
                AppText { control: root.panel.m_DescriptionIntro; width: parent.width; color: Theme.muted }
                Row {
                    width: parent.width
                    spacing: Theme.cardGap
                    CardPreview { width: (parent.width - Theme.cardGap) / 2; card: root.panel.eventDescripation.maleCard; name: root.panel.m_MaleCardName }
                    CardPreview { width: (parent.width - Theme.cardGap) / 2; card: root.panel.eventDescripation.femaleCard; name: root.panel.m_FemaleCardName }
                }
            }

            // The free card and the exclusive cards.
            Column {
                id: allCards
                width: parent.width
                spacing: Theme.s16
                visible: root.panel.allCardsStatus.shown
                AppText { id: freeTitle; control: root.panel.m_FreeCardTitle; role: "heading"; width: parent.width }
                CardTile { id: freeTile; tile: root.panel.allCardsStatus.freeAICard; width: parent.width }
                Column {
                    width: parent.width
                    spacing: Theme.s8
                    visible: root.panel.allCardsStatus.exclusiveCardContent.visible
                    AppText { control: root.panel.m_ExclusiveTitle; role: "heading"; width: parent.width }
                    AppText { control: root.panel.m_ExclusiveIntro; width: parent.width; color: Theme.muted }
                }
                Column {
                    id: exclusiveArea
                    width: parent.width
                    spacing: Theme.s24
                    visible: root.panel.allCardsStatus.cardsContent.visible
                    Repeater {
                        model: root.panel.allCardsStatus.exclusiveCards
                        CardTile { required property var modelData; tile: modelData; width: exclusiveArea.width }
                    }
                }
                onHeightChanged: root.panel.allCardsStatus.setMetrics([banner.height, freeTitle.height, freeTile.height], exclusiveArea.width)
            }

            // After the creation period: the cards that can still be saved.
            Column {
                id: finished
                width: parent.width
                spacing: Theme.s16
                visible: root.panel.eventFinish.shown
                AppText { id: finishTitle; control: root.panel.m_FinishTitle; role: "heading"; width: parent.width }
                AppText { id: finishIntro; control: root.panel.m_FinishIntro; width: parent.width; color: Theme.muted }
                Column {
                    id: finishArea
                    width: parent.width
                    spacing: Theme.s24
                    visible: root.panel.eventFinish.cardsContent.visible
                    Repeater {
                        model: root.panel.eventFinish.exclusiveCards
                        CardTile { required property var modelData; tile: modelData; width: finishArea.width }
                    }
                }
                onHeightChanged: root.panel.eventFinish.setMetrics([banner.height, finishTitle.height, finishIntro.height], finishArea.width)
            }
        }
    }

    Rectangle {
        id: bottomBar
        visible: root.panel.m_BottomBackGround.visible
        anchors.bottom: parent.bottom
        width: parent.width
        height: barColumn.implicitHeight + Theme.s24 * 2
        color: Theme.card
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Column {
            id: barColumn
            visible: root.panel.m_BottomBtn.visible
            x: Theme.margin
            y: Theme.s24
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s12
            PrimaryButton { control: root.panel.m_CreateFreeBtn; width: parent.width }
            AppText {
                control: root.panel.m_HyperText
                width: parent.width
                color: Theme.muted
                role: "caption"
                horizontalAlignment: Text.AlignHCenter
                onLinkActivated: link => root.panel.m_HyperText.OnPointerClick(link)
            }
        }
    }

    BottomSheet {
        sheet: root.panel.aiCardAgreePanel
        closeControl: root.panel.aiCardAgreePanel.m_CloseBtn
        AppText { control: root.panel.aiCardAgreePanel.m_Title; role: "heading"; width: parent.width; horizontalAlignment: Text.AlignHCenter }
        CheckRow { control: root.panel.aiCardAgreePanel.useSelfPhotoToggle; width: parent.width; visible: root.panel.aiCardAgreePanel.useSelfPhotoObj.visible }
        CheckRow { control: root.panel.aiCardAgreePanel.agreeTermsToggle; width: parent.width }
        PrimaryButton { control: root.panel.aiCardAgreePanel.confirmBtn; width: parent.width }
    }
    GenderSheet { genderSheet: root.panel.selectGenderPanel }
    GenderSheet { genderSheet: root.panel.reCapturePanel }
}
