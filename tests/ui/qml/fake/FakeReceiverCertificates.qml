pragma Singleton
import QtQuick

// Stands in for the remembered receiver certificates in interface tests: the tests set what is
// stored and what was last refused; what the interface asks for is recorded.
QtObject {
    property var stored: []
    property string lastRejectedAddress: ""
    property string lastRejectedFingerprint: ""
    property var trusted: []
    property var removed: []
    function trustPresented(address) {
        trusted = trusted.concat([address])
        return address === lastRejectedAddress
    }
    function remove(address) {
        removed = removed.concat([address])
        stored = stored.filter(function (entry) { return entry.address !== address })
    }
}
