import QtQuick

// Keeps at most one dropdown of a group open.
QtObject {
    property list<Item> controls
    function open(source) {
        for (let i = 0; i < controls.length; ++i) {
            if (controls[i] !== source && controls[i].popup)
                controls[i].popup.close()
        }
    }
}
