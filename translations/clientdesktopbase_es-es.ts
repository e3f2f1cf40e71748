<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>·</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A video is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shared video is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A link is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A shared link is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video is being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your video is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear annotations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All annotations on the shared screen will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are controlling the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files, videos and links shared in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share files, videos and links with everyone in the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No videos shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared videos will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No links shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared links will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared documents, images and other files will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This item was removed from the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documents, images, audio and video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A web page or an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The item could not be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The upload was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove video?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The link will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a file to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the address of a web page or an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait until the current upload has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations are off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moderator has turned off annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presenting is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the moderator can start presenting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the moderator can add screens to the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCK5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Performance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
