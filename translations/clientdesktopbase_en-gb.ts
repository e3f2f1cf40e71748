<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Error applying Proxy Settings</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Error type: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Session ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Sign in with Google</translation>
    </message>
    <message>
        <source>v%1.%2</source>
        <translation>v%1.%2</translation>
    </message>
    <message>
        <source> - %1 / %2</source>
        <translation> - %1 / %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Need help?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacy policy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>A &lt;b&gt;Orbano&lt;/b&gt; Solution</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Shared items</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>A teacher is moderating this session</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>You can control the main display from here</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Remote Control</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Waiting on %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>The shared screen will appear here</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1’s screen is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stop presenting</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Several participants are shown on the main display</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio &amp; Video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Mute this device during screen sharing</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback control</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Enable touchback so that you can control your device from the main display.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>High Frame Rate</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>When enabled, this device streams with a higher frame rate.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Note: The application on the main display should be updated to the latest version.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Set proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Select streaming quality:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>No proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy type</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Host address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>A new version is available</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Leaving the session...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Are you sure you want to leave this session now?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Exit session</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Exit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Are you sure you want to leave this session and exit %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 is presenting</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Share my screen</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Share your screen</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>View up to %1 participants on the main display at once.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Remove participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Are you sure you want to remove %1 from the session?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Grid View cannot be used while Remote Control is active.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>To open Grid View, you need to stop controlling the main display.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploading...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Share a file</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Share a link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Share media</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Photos and videos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Present</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 downloaded</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>You&apos;ve been invited to present</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Someone has invited you to share your screen to the main session room display.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>What would you like to do?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>You&apos;ve been invited to share</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Someone has invited you to share your screen to the main display.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Your screen is shown in the grid on the main display</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streaming quality is set to 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streaming quality is set to 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Your screen is shown on the main room display</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>The moderator did not approve your screen</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Share your screen to the main display</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Share your screen to the grid on the main display</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Start presenting</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stop the broadcast to join another session</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stop the broadcast to leave the session</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>You have stopped presenting</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Change language (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>The application language will be set to %1. Please apply to confirm this change.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Language selection:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>The session has reached its maximum number of participants.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>The main display does not support teacher sign-in.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Your sign-in could not be confirmed. Please sign in again.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Sign-in denied</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Your account is not allowed to moderate this session.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Connection issue</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>The connection to the main display was lost.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>An unexpected error occurred. Please try again.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderator mode is on</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>We need your permission</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>To enable screen capture permission, go to settings - security and privacy ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Ok, got it</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Allow access to the local network to find displays nearby.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>The moderator will let you in shortly</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Choose what to share</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Entire screen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Window (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Your screen will be broadcast to the main display.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Available displays</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>We have found &lt;b&gt;1&lt;/b&gt; display nearby</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>View up to %1 participants on the main display.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderator mode lets you approve what is shown on the main display.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Update the main display to use moderator mode.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Update the main display to moderate this session.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Unlimited connections are not supported by this display yet.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Deny</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Awaiting approval</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connect to the session to share your screen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Control your session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invite participants to share and take control of your session</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>e.g. Jane Smith</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Sign in as a Teacher</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Enter the ID shown on the main display</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Please enter a name, it can be anything you like</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>No one’s presenting right now</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Hold tight, or be the first to present...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invite a participant</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Screen being presented...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(you)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Grid view has been enabled</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Auto detect settings</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Use auto configuration script</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Setup proxy manually</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Script URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>If proxy requires a password:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Incomplete proxy parameters</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Your proxy has been set successfully.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Would you like to download it now?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>This should only take a minute...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Download update</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Downloading update...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>This update is required: the client cannot be used until it is installed.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>The update has been downloaded and verified.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Install update</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>The update could not be downloaded</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update Available</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Become presenter</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Exit Grid view</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Added to Grid</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Note: When you invite someone to share, whatever is active on the main display will be ended..</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invite a participant to share their screen.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirm your connection</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>You need to confirm your connection on the main display before you can control this session.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Set yourself as moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>To control this session, please set yourself as a moderator on the main display.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Yes, remove</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Yes, exit</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stop Remote Control</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Stop Controlling</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Add</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Multiple participants can share their screen at the same time.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Screen sharing…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>You&apos;re sharing your screen in grid view.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pause share</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Resume share</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stop sharing</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Screen sharing paused…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Your screen is hidden from the grid view and cannot be seen on the main display.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Set your default streaming quality:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Remember my choice and set as default</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Sharing your screen...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Once approved, your screen will be shown on the main display</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Screen share denied</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Your screen share was not approved by the moderator</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Main displays</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Session full</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update required</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>There’s been a problem</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Removed from the session</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>You were removed from the session.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problem encountered</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>The main display&apos;s identity has changed</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Trust the new identity</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Known main displays</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>No main display is remembered yet.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Forget</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Settings were reset</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Local network access is required</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Waiting for invite…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Share audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Starting remote control</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controlling screen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Remote Control Stopped</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Remote control has been stopped on the main display. You can no longer control the screen remotely.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Remote Control Ended</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>An unexpected issue has ended the Remote Control of the main display.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Remote Control Issue</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>There was an issue retrieving the main display screen for Remote Control, so please try again.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Broadcasting Main Display</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>View broadcast</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Join session</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Enable Moderator mode</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Failed to connect</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Unlimited Connections isn&apos;t supported yet</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Select your region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Choose your region to connect to the correct server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>United States and the Rest of the World</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Europe only</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Unable to Sign In</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connecting as:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>A preview of what is shared will be available soon</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Note: When you invite someone to share, whatever is active on the main display will be ended</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>There was an issue</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Something went wrong. Please try again.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 is no longer available. Now using %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 is no longer available.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Meeting ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video being presented...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>This video is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Web link being presented...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>This web link is currently being shown on the main room display</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Ready to play</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Playing...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Are you sure you want to clear all annotations?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>This cannot be undone, all participants&apos; annotations will be removed</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Share files and web links with other participants</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Nothing has been shared yet</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Be the first to upload a file, or share a link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>No videos have been shared yet</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload a video file from your computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>No links have been shared yet</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Share a web link...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>No other files have been shared yet</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Be the first to share a document, PDF, image etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Please note, all shared items will be removed when your session ends.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Share a file from your computer</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Share a web link or web video</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Uploading video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Uploading file...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Upload error!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Upload failed. Please try again</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Upload canceled!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Upload canceled. Please try again</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>File being uploaded...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Are you sure you want to remove this video from shared items?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>This cannot be undone and will be removed from the shared items of all connected participants.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Are you sure you want to remove this web link from shared items?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Are you sure you want to remove this file from shared items?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip file</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Image file</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audio file</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Plain text file</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Pdf file</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Choose a file</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Unable to share this file</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>This file is empty or too large to be shared. Please choose another file.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>This file cannot be found or opened. Please choose another file.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Share a web link</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Website url</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>This doesn’t look like a valid web link. Please try again</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Add link</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Unable to add your file at this time</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Another file is being uploaded to the session, please wait for the upload to complete and try again.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotations disabled</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presenting disabled</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderator mode is enabled. Shared items can only be presented from the main display.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxy settings not in use</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>they are incomplete</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>the auto configuration script could not be downloaded</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>the proxy could not be reached</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>the proxy asks for a username and password</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>the proxy did not accept the username and password</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>The auto configuration script is larger than 4 MiB, so it was not used.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>the auto configuration script is larger than 4 MiB</translation>
    </message>
</context>
</TS>
