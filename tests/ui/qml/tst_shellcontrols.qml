import QtQuick
import QtTest
import CustomComponents 1.0
import Screen 1.0
import "qrc:/qml"

Item {
    id: window
    width: 800
    height: 600

    Component { id: iconButton; IconButton { x: 20; y: 20; defaultImage: Assets.iconCloseDefault } }
    Component { id: navigationButton; NavigationButton { x: 200; y: 20; text: "Pen" } }
    Component { id: dropdown; ClientCustomDropdown { x: 20; y: 200; width: 300 } }
    Component { id: fileBrowser; FileBrowser {} }

    TestCase {
        name: "ShellControls"
        when: windowShown

        function test_iconButtonLooks() {
            const plain = createTemporaryObject(iconButton, window)
            mouseMove(plain, 5, 5)
            tryCompare(plain, "look", "hovered")
            compare(plain.imageOpacity, 0.7)
            plain.enabled = false
            compare(plain.look, "disabled")
            compare(plain.imageOpacity, 0.5)

            const swapping = createTemporaryObject(iconButton, window, { hoverImage: Assets.iconCloseFocus })
            mouseMove(swapping, 6, 6)
            tryCompare(swapping, "look", "hovered")
            compare(swapping.imageOpacity, 1.0)
            compare(swapping.shownImage, Assets.iconCloseFocus)
        }

        function test_navigationButtonPressedWinsOverActive() {
            const b = createTemporaryObject(navigationButton, window, { active: true })
            compare(b.look, "active")
            mousePress(b)
            compare(b.look, "pressed-focus")
            mouseRelease(b)
            compare(b.look, "active")
            b.disabledClickable = true
            compare(b.look, "disabledClickable")
        }

        function test_dropdownOverStringList() {
            const d = createTemporaryObject(dropdown, window, { model: ["English", "Suomi"], singleValue: true })
            d.currentIndex = 1
            compare(findChild(d, "dropdownSingleValue").text, "Suomi")
            mouseClick(d)
            tryCompare(d.popup, "opened", true)
            const rows = []
            for (let i = 0; i < d.count; ++i)
                rows.push(d.textAt(i))
            compare(rows, ["English", "Suomi"])
            d.popup.close()
        }

        function test_fileBrowserKeepsFirstCallback() {
            const b = createTemporaryObject(fileBrowser, window)
            let first = 0
            let second = 0
            b.show("Pick", 1, ["All files (*.*)"], "", function () { ++first })
            verify(b.visible)
            b.show("Again", 6, ["Images (*.png)"], "", function () { ++second })
            compare(b.title, "Pick")
            b.accepted()
            compare(first, 1)
            compare(second, 0)
            b.close()
        }
    }
}
