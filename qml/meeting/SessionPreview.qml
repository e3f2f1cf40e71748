import QtQuick
import CustomComponents 1.0
import Halcyon 1.0
import Screen 1.0
import ".."

// A participant's screen waiting for the moderator's approval.
Item {
    id: card

    property var previewSession: null
    property var localSession: null
    // The card's user decides what approving and denying do.
    signal approveClicked()
    signal denyClicked()
    readonly property bool previewShown: !!localSession && !!localSession.hasScreenPreviewReady

    implicitWidth: Utils.scaleDimension(534)
    implicitHeight: column.implicitHeight

    onPreviewSessionChanged: if (!previewSession) preview.source = null

    Connections {
        target: card.localSession
        ignoreUnknownSignals: true
        function onSourceAdded(id) {
            if (id === "screenPreview" && card.previewSession)
                preview.source = card.localSession.getSource(id)
        }
        function onSourceRemoved(id) {
            if (id === "screenPreview")
                preview.source = null
        }
    }

    Column {
        id: column
        width: parent.width
        spacing: Utils.scaleDimension(24)

        Rectangle {
            width: Utils.scaleDimension(534)
            height: Utils.scaleDimension(300)
            radius: Utils.scaleDimension(Style.sizes.size6)
            color: Colors.colorSurfaceSecondaryAlpha
            clip: true
            VideoSurface {
                id: preview
                objectName: "previewSurface"
                anchors.fill: parent
                visible: card.previewShown
            }
            Column {
                anchors.centerIn: parent
                spacing: Utils.scaleDimension(8)
                visible: !card.previewShown
                CustomText {
                    objectName: "txtAwaitingApproval"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.awaitingApproval
                    style: CustomText.Styles.HeadingsSmallBold
                    color: Colors.colorTextPrimaryInverse
                }
                CustomText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Strings.awaitingApprovalSubtitle
                    style: CustomText.Styles.TextsMediumRegular
                    color: Colors.colorTextSecondaryInverse
                }
            }
        }
        Row {
            spacing: Utils.scaleDimension(16)
            CustomButton {
                objectName: "btnPreviewApprove"
                width: Utils.scaleDimension(259)
                height: Utils.scaleDimension(47)
                type: "primary"
                text: Strings.approve
                enabled: card.previewShown
                onClicked: card.approveClicked()
            }
            CustomButton {
                objectName: "btnPreviewDeny"
                width: Utils.scaleDimension(259)
                height: Utils.scaleDimension(47)
                buttonAction: "destructive"
                type: "secondary"
                text: Strings.deny
                onClicked: card.denyClicked()
            }
        }
        CustomText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, Utils.scaleDimension(420))
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: Strings.noteForPreview
            style: CustomText.Styles.TextsSmallRegular
            color: Colors.colorTextSecondaryInverse
        }
    }
}
