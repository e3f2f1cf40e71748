pragma Singleton
import QtQuick
import Halcyon 1.0

// Design values of the interface for a 1920 x 1080 screen at 96 DPI; users pass every size
// through Utils.scaleDimension.
QtObject {
    id: style

    readonly property bool tavloBrandingClient: {
        try { return Client.config.isTAVLO() } catch (e) { return false }
    }

    readonly property FontLoader fontRegular: FontLoader { source: "qrc:/CustomComponents/fonts/Inter-Regular.ttf" }
    readonly property FontLoader fontBold: FontLoader { source: "qrc:/CustomComponents/fonts/Inter-Bold.ttf" }

    readonly property QtObject sizes: QtObject {
        readonly property int size0: 0
        readonly property int size1: 1
        readonly property int size2: 2
        readonly property int size3: 4
        readonly property int size4: 6
        readonly property int size5: 8
        readonly property int size6: 12
        readonly property int size7: 16
        readonly property int size8: 20
        readonly property int size9: 24
        readonly property int size10: 32
        readonly property int size11: 40
        readonly property int size12: 48
        readonly property int size14: 64
    }

    // Radii from the theme.
    readonly property int buttonRadiusDefault: ThemeManager.parameter("buttonRadiusDefault")
    readonly property int textFieldRadiusDefault: ThemeManager.parameter("textFieldRadiusDefault")
    readonly property int toastRadiusDefault: ThemeManager.parameter("toastRadiusDefault")
    readonly property int dropdownRadiusDefault: ThemeManager.parameter("dropdownRadiusDefault")
    readonly property int switchRadiusDefault: ThemeManager.parameter("switchRadiusDefault")
    readonly property int alertRadiusDefault: ThemeManager.parameter("alertRadiusDefault")
    readonly property int dialogRadiusDefault: ThemeManager.parameter("dialogRadiusDefault")
    readonly property int checkboxRadiusDefault: ThemeManager.parameter("checkboxRadiusDefault")
    readonly property int buttonRadiusNone: ThemeManager.parameter("buttonRadiusNone")
    readonly property int switchRadiusFocus: ThemeManager.parameter("switchRadiusFocus")
    readonly property int checkboxRadiusFocus: ThemeManager.parameter("checkboxRadiusFocus")
    readonly property int badgeRadiusDefault: ThemeManager.parameter("badgeRadiusDefault")
    readonly property int radiobuttonRadiusDefault: ThemeManager.parameter("radiobuttonRadiusDefault")
    readonly property int radiobuttonRadiusFocus: ThemeManager.parameter("radiobuttonRadiusFocus")

    // Icons
    readonly property int iconWidth: 24
    readonly property int iconLargeWidth: 40
    readonly property int videoControlButtonWidth: 84
    readonly property int penColorButtonWidth: 26
    // Dropdown, toggle
    readonly property int dropdownWidth: 240
    readonly property int dropdownHeight: 60
    readonly property int toggleWidth: 56
    readonly property int toggleHeight: 32
    readonly property int togglePadding: 4
    // Panels and texts
    readonly property int mainPanelTitleMaximumWidth: 700
    readonly property int sharingScreenTextMaximumWidth: 400
    readonly property int mainPanelTextMaximumWidth: 400
    readonly property int navigationButtonWidth: 100
    readonly property int navigationButtonHeight: 90
    readonly property int meetingPanelHeaderBackgroundModeHeight: 130
    readonly property int meetingPanelHeaderNoBackgroundModeHeight: 78
    readonly property int toastMaxWidth: 300
    readonly property int radius: 6
    readonly property int regularMargin: 16
    // Update panel, progress
    readonly property int updatePanelTopMargin: 112
    readonly property int updatePanelLeftMargin: 100
    readonly property int updatePanelRightMargin: 50
    readonly property int updatePanelWidth: 584
    readonly property int updatePanelProgressBarWidth: 267
    readonly property int updatePanelProgressBarHeight: 6
    readonly property int progressBarHeight: 6
    // Join panel
    readonly property int joinMeetingPanelWidth: 576
    readonly property int joinMeetingTextFieldWidth: 360
    // Shell controls
    readonly property int collapseButtonWidth: 30
    readonly property int collapseButtonHeight: 75
    readonly property int checkBoxButtonWidth: 24
    readonly property int checkBoxButtonHeight: 24
    readonly property int checkBoxButtonPadding: -3
    readonly property int horizontalMenuButtonWidth: 76
    readonly property int horizontalMenuButtonHeight: 30
    readonly property int separatorSize: 1
    readonly property int verticalSeparatorHeight: 45
    readonly property int toolButtonWidth: 100
    readonly property int toolButtonHeight: 75
    // Settings and proxy
    readonly property int settingsPanelTopMargin: 90
    readonly property int settingsPanelLeftMargin: 90
    readonly property int settingsPanelRightMargin: 15
    readonly property int settingsPanelBottomMargin: 15
    readonly property int settingsPanelTabBarWidth: 480
    readonly property int settingsPanelTabBarHeight: 32
    readonly property int proxyTextFieldLongWidth: 315
    readonly property int proxyTextFieldMediumWidth: 240
    readonly property int proxyTextFieldShortWidth: 80
    // Logo
    readonly property int logoTopMargin: 90
    readonly property int logoBottomMargin: 32
    readonly property bool versionTextAtTop: false
    // Dialogs
    readonly property int modalDialogMaxWidth: 500
    readonly property int modalDialogPadding: 30
    readonly property int becomePresenterDialogMaxWidth: 300
    readonly property int shareLinkDialogWidth: 500
    readonly property int shareLinkDialogTopPadding: 24
    readonly property int shareLinkDialogBottomPadding: 24
    readonly property int shareLinkDialogLeftPadding: 24
    readonly property int shareLinkDialogRightPadding: 24
    readonly property int tavloRegionSelectorPopupWidth: 538
    readonly property int tavloRegionSelectorPopupRadioBoxHeight: 48
    // Source chooser
    readonly property int sourceSelectionDialogPadding: 16
    readonly property int sourceSelectionDialogWidth: 496
    readonly property int sourceSelectionDialogHeight: 564
    readonly property int sourceSelectionControlWidth: 464
    readonly property int sourceSelectionControlHeight: 88
    readonly property int sourceSelectionPreviewWidth: 112
    readonly property int sourceSelectionPreviewHeight: 64
    readonly property int sourceSelectionDialogRadius: 12
    readonly property int sourceSelectionListSpacing: 8
    readonly property int sourceSelectionItemMargin: 12
    readonly property int sourceSelectionItemRowSpacing: 20
    // Streaming quality
    readonly property int streamingQualityPopupWidth: 620
    readonly property int streamingQualityComboBoxControlWidth: 560
    readonly property int streamingQualityComboBoxControlHeight: 77
    // Share-screen toolbar, remote control
    readonly property int shareScreenToolbarButtonWidth: 80
    readonly property int shareScreenToolbarButtonHeight: 65
    readonly property int shareScreenToolbarWindowBorderWidth: 1
    readonly property int remoteControlSoftKeysHeight: 46
    // Participants
    readonly property int desktopAttendeeListWidth: 460
    readonly property int desktopAttendeeListUserHeight: 73
    readonly property int desktopAttendeeListHeight: 310
    readonly property int desktopAttendeeLargeListHeight: 334
    // Discovery list
    readonly property int discoveryListItemSpacing: 8
    readonly property int discoveryListTopMargin: 24
    readonly property int discoveryListWidth: 480
    readonly property int discoveryListHeight: 304
    readonly property int discoveryListDelegateWidth: 480
    readonly property int dicoveryListDelegateHeight: 64
    readonly property int dicoveryListDelegateIconSize: 48
    readonly property int dicoveryListDelegateIconMargin: 8
    readonly property int dicoveryListDelegateButtonMargin: 8
    readonly property int dicoveryListDelegateTextMargin: 16
    // Shared items
    readonly property int desktopSharedItemDelegateWidth: 320
    readonly property int desktopSharedItemDelegateHeight: 350
}
