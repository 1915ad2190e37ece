import QtQuick
import Quibix

// One coupon: its ticket, then what it offers, its last day and its rules, each under a heading.
PanelFrame {
    id: root
    required property UICouponDetailPanel panel
    base: panel

    TopBar { id: bar; title: root.panel.m_PanelTitle.text; leftButton: root.panel.m_CloseBtn }
    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.implicitHeight + Theme.s24
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            x: Theme.margin
            y: Theme.s8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.s16
            Rectangle {
                objectName: "couponBanner"
                width: parent.width
                height: banner.implicitHeight + 2 * Theme.s24
                radius: Theme.radiusCard
                color: root.panel.background
                Column {
                    id: banner
                    readonly property color textColour: Theme.onFill(root.panel.background)
                    x: Theme.s24
                    y: Theme.s24
                    width: parent.width - 2 * Theme.s24
                    spacing: Theme.s8
                    AppText { control: root.panel.m_TypeName; role: "badge"; color: banner.textColour }
                    AppText { control: root.panel.m_Title; role: "heading"; color: banner.textColour; width: parent.width }
                    AppText { control: root.panel.m_Code; color: banner.textColour; width: parent.width }
                    AppText { control: root.panel.m_BannerEndTime; role: "caption"; color: banner.textColour }
                }
            }
            Repeater {
                model: [[root.panel.m_DescriptionTitle, root.panel.m_Description],
                        [root.panel.m_EndTimeTitle, root.panel.m_EndTime],
                        [root.panel.m_RuleTitle, root.panel.m_Rule]]
                Rectangle {
                    required property var modelData
                    width: body.width
                    height: section.implicitHeight + 2 * Theme.s16
                    radius: Theme.radiusCard
                    color: Theme.card
                    Column {
                        id: section
                        x: Theme.s16
                        y: Theme.s16
                        width: parent.width - 2 * Theme.s16
                        spacing: Theme.s4
                        AppText { control: modelData[0]; role: "title"; width: parent.width }
                        AppText { control: modelData[1]; color: Theme.muted; width: parent.width }
                    }
                }
            }
        }
    }
}
