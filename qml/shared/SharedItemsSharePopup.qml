import QtQuick
import QtQuick.Controls.Basic
import QtCore
import CustomComponents 1.0
import Screen 1.0
import ".."

// Offers sharing a file from this computer or a web link.
Popup {
    id: popup
    objectName: "sharedItemsSharePopup"
    property var mediaList: null

    width: Utils.scaleDimension(360)
    height: Utils.scaleDimension(206)
    padding: Utils.scaleDimension(20)
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // A box like the other pop-ups, its choices inside it.
    background: Rectangle {
        color: Colors.colorSurfaceElevated
        radius: Utils.scaleDimension(Style.dialogRadiusDefault)
        border.color: Colors.colorStrokeSecondary
    }

    Connections {
        target: States
        function onStateChanged() { popup.close() }
    }

    component Choice: Item {
        id: choice
        property url image
        property string title
        property string caption
        signal chosen()
        width: (popup.availableWidth - 1) / 2
        height: popup.availableHeight
        Column {
            anchors.centerIn: parent
            spacing: Utils.scaleDimension(8)
            // The picture takes what the title and caption leave of the choice's height.
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(choice.width, Utils.scaleDimension(120))
                height: Math.min(Utils.scaleDimension(84),
                                 Math.max(0, choice.height - titleText.height - captionText.height - 2 * parent.spacing))
                fillMode: Image.PreserveAspectFit
                sourceSize.width: width
                sourceSize.height: height
                smooth: true
                source: choice.image
            }
            CustomText {
                id: titleText
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, choice.width)
                elide: Text.ElideRight
                text: choice.title
                style: CustomText.Styles.TextsMediumBoldUnderline
                color: Colors.colorTextPrimary
            }
            CustomText {
                id: captionText
                anchors.horizontalCenter: parent.horizontalCenter
                width: choice.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: choice.caption
                style: CustomText.Styles.CaptionsSmallRegular
                color: Colors.colorTextSecondary
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: choice.chosen()
        }
    }

    contentItem: Row {
        Choice {
            objectName: "sharedItemsShareFile"
            image: Assets.sharedItemsPanelSelectShareFileImage
            title: Strings.sharedItemsShareFileBtnTitle
            caption: Strings.sharedItemsShareFileBtnSubtitle
            onChosen: {
                const list = popup.mediaList
                const browser = mainWindow.dialog("fileBrowser")
                browser.show(Strings.sharedItemsAddFileBrowserTitle, StandardPaths.DocumentsLocation, ["All files (*.*)"], "All files (*.*)",
                             function () { if (list) list.addMedia(browser.selectedFile) })
                popup.close()
            }
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: Utils.scaleDimension(150)
            color: Colors.colorStrokeSecondary
        }
        Choice {
            objectName: "sharedItemsShareLink"
            image: Assets.sharedItemsPanelSelectShareLinkImage
            title: Strings.sharedItemsShareLinkBtnTitle
            caption: Strings.sharedItemsShareLinkBtnSubtitle
            onChosen: {
                mainWindow.dialog("shareLinkDialog").showDialog()
                popup.close()
            }
        }
    }
}
