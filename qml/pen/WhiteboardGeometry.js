.pragma library
// Size and scale of the annotation layer over a presenter's picture.
//
// p: { presenter (bool), whiteboard (bool), native (bool), presenterWidth, presenterHeight,
//      viewWidth, viewHeight, videoWidth, videoHeight, frameWidth, frameHeight, rotation }
// Returns { scale, width, height }.
function compute(p) {
    var rotation = p.rotation || 0
    var turned = rotation !== 0 && rotation !== 180 && rotation !== -180
    var scale
    if (!p.presenter) {
        scale = 1
    } else if (p.whiteboard) {
        scale = Math.min(p.viewWidth / p.presenterWidth, p.viewHeight / p.presenterHeight)
    } else if (!p.frameWidth) {
        scale = 1
    } else {
        var shownWidth = turned ? p.frameHeight : p.frameWidth
        var shownHeight = turned ? p.frameWidth : p.frameHeight
        var outputScale = Math.min(p.videoWidth / shownWidth, p.videoHeight / shownHeight)
        var clientScale = p.native ? 1 : Math.min(p.frameWidth / p.presenterWidth, p.frameHeight / p.presenterHeight)
        scale = outputScale * clientScale
    }
    if (!isFinite(scale) || isNaN(scale))
        scale = 0

    var width = 0
    var height = 0
    if (scale !== 0 && p.presenter) {
        width = p.native ? p.frameWidth : p.presenterWidth
        height = p.native ? p.frameHeight : p.presenterHeight
        if (turned) {
            var swap = width
            width = height
            height = swap
        }
    }
    return { scale: scale, width: width || 0, height: height || 0 }
}
