import QtQuick
import QtMultimedia
import Quibix

// Plays a background or preview video; tells its state when the file is ready, with the
// rotation stored in it.
Item {
    id: root
    property VideoState video: null
    anchors.fill: parent
    MediaPlayer {
        id: player
        source: root.video ? root.video.source : ""
        videoOutput: output
        audioOutput: AudioOutput { muted: !(root.video && root.video.audio) }
        loops: MediaPlayer.Infinite
        onMediaStatusChanged: {
            if (mediaStatus === MediaPlayer.LoadedMedia && root.video) {
                const orientation = player.metaData.value(MediaMetaData.Orientation)
                root.video.prepared(orientation === undefined ? 0 : Number(orientation))
                if (root.video.playing)
                    player.play()
            }
        }
    }
    Connections {
        target: root.video
        function onChanged() {
            if (root.video.playing) {
                if (player.mediaStatus !== MediaPlayer.NoMedia && player.mediaStatus !== MediaPlayer.LoadingMedia)
                    player.play()
            } else if (player.playbackState !== MediaPlayer.StoppedState) {
                player.pause()
                player.setPosition(0)
            }
        }
    }
    VideoOutput {
        id: output
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
    }
    // A player destroyed while it plays takes its sinks out of a running pipeline, under the
    // decoder's threads. Emptied first, it has let go of the file and stopped them.
    Component.onDestruction: {
        player.stop()
        player.source = ""
    }
}
