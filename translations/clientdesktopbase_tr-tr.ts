<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Strings</name>
    <message>
        <location filename="../qml/Strings.qml" line="29"/>
        <source>Join a session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="30"/>
        <source>Enter the Session ID shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="31"/>
        <source>Connect as a teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="32"/>
        <source>Sign in to moderate the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="33"/>
        <source>Connecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="34"/>
        <source>Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="35"/>
        <source>Your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="36"/>
        <source>Enter your name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="37"/>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="38"/>
        <source>Teacher? Sign in with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="39"/>
        <source>Sign in with Google</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="40"/>
        <source>Sign in with Tavlo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="43"/>
        <source>The Session ID must have 6 or 10 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="44"/>
        <source>Please enter a name of 1 to 16 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="45"/>
        <source>v%1.%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="46"/>
        <source> - %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="47"/>
        <location filename="../qml/Strings.qml" line="87"/>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="48"/>
        <source>Need help?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="49"/>
        <source>Privacy policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="50"/>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="51"/>
        <source>·</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="52"/>
        <source>Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="53"/>
        <location filename="../qml/Strings.qml" line="178"/>
        <source>Shared items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="54"/>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="55"/>
        <location filename="../qml/Strings.qml" line="134"/>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="56"/>
        <location filename="../qml/Strings.qml" line="135"/>
        <source>Eraser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="57"/>
        <location filename="../qml/Strings.qml" line="85"/>
        <location filename="../qml/Strings.qml" line="136"/>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="58"/>
        <location filename="../qml/Strings.qml" line="137"/>
        <source>Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="59"/>
        <source>Nobody is presenting yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="60"/>
        <source>Be the first to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="61"/>
        <source>A teacher is moderating this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="62"/>
        <source>You can control the main display from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="63"/>
        <location filename="../qml/Strings.qml" line="151"/>
        <source>Share screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="64"/>
        <location filename="../qml/Strings.qml" line="165"/>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="65"/>
        <source>Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="66"/>
        <source>Waiting on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="67"/>
        <source>The shared screen will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="68"/>
        <source>Meeting ID: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="69"/>
        <source>A video is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="70"/>
        <source>A shared video is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="71"/>
        <source>A link is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="72"/>
        <source>A shared link is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="73"/>
        <source>A screen is being shared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="74"/>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="75"/>
        <source>Your video is being shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="76"/>
        <source>Your video is ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="77"/>
        <source>Your video is playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="78"/>
        <location filename="../qml/Strings.qml" line="201"/>
        <location filename="../qml/Strings.qml" line="285"/>
        <source>Stop presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="79"/>
        <location filename="../qml/Strings.qml" line="270"/>
        <source>You are presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="80"/>
        <source>Whiteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="81"/>
        <source>Grid view is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="82"/>
        <source>Several participants are shown on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="83"/>
        <source>Clear annotations?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="84"/>
        <source>All annotations on the shared screen will be removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="86"/>
        <location filename="../qml/Strings.qml" line="114"/>
        <location filename="../qml/Strings.qml" line="143"/>
        <location filename="../qml/Strings.qml" line="149"/>
        <location filename="../qml/Strings.qml" line="169"/>
        <location filename="../qml/Strings.qml" line="177"/>
        <location filename="../qml/Strings.qml" line="208"/>
        <location filename="../qml/Strings.qml" line="216"/>
        <location filename="../qml/Strings.qml" line="220"/>
        <location filename="../qml/Strings.qml" line="224"/>
        <location filename="../qml/Strings.qml" line="238"/>
        <location filename="../qml/Strings.qml" line="244"/>
        <location filename="../qml/Strings.qml" line="249"/>
        <location filename="../qml/Strings.qml" line="293"/>
        <location filename="../qml/Strings.qml" line="297"/>
        <location filename="../qml/Strings.qml" line="332"/>
        <location filename="../qml/Strings.qml" line="348"/>
        <location filename="../qml/Strings.qml" line="362"/>
        <location filename="../qml/Strings.qml" line="381"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="88"/>
        <source>Audio &amp; Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="89"/>
        <source>Streaming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="90"/>
        <source>Mute this device during screen sharing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="91"/>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="92"/>
        <source>Touchback control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="93"/>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="94"/>
        <source>High Frame Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="95"/>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="96"/>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="97"/>
        <source>Set proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="98"/>
        <source>Select streaming quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="99"/>
        <location filename="../qml/Strings.qml" line="120"/>
        <location filename="../qml/Strings.qml" line="131"/>
        <location filename="../qml/Strings.qml" line="261"/>
        <location filename="../qml/Strings.qml" line="289"/>
        <location filename="../qml/Strings.qml" line="300"/>
        <location filename="../qml/Strings.qml" line="303"/>
        <location filename="../qml/Strings.qml" line="306"/>
        <location filename="../qml/Strings.qml" line="309"/>
        <location filename="../qml/Strings.qml" line="312"/>
        <location filename="../qml/Strings.qml" line="315"/>
        <location filename="../qml/Strings.qml" line="319"/>
        <location filename="../qml/Strings.qml" line="322"/>
        <location filename="../qml/Strings.qml" line="358"/>
        <location filename="../qml/Strings.qml" line="380"/>
        <location filename="../qml/Strings.qml" line="382"/>
        <location filename="../qml/Strings.qml" line="390"/>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="100"/>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="101"/>
        <source>Use system proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="102"/>
        <source>Automatic configuration script</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="103"/>
        <source>Manual proxy configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="104"/>
        <source>Script address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="105"/>
        <source>Proxy type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="106"/>
        <source>HTTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="107"/>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="108"/>
        <source>Host address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="109"/>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="110"/>
        <source>Enter a user name and password if your proxy needs them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="111"/>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="112"/>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="113"/>
        <location filename="../qml/Strings.qml" line="292"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="115"/>
        <source>Incomplete proxy settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="116"/>
        <source>Please enter a host address and a port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="117"/>
        <source>The proxy did not accept the user name or password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="118"/>
        <source>Proxy set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="119"/>
        <source>The proxy settings were applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="121"/>
        <source>A new version is available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="122"/>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="123"/>
        <source>Download the new version to get the latest features and fixes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="124"/>
        <source>The application will close while the update is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="125"/>
        <source>Download and install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="126"/>
        <source>Remind me later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="127"/>
        <source>Downloading the update...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="128"/>
        <location filename="../qml/Strings.qml" line="204"/>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="129"/>
        <source>Update available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="130"/>
        <source>A new version of %1 is available. Please download it from %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="132"/>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="133"/>
        <source>Cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="138"/>
        <source>MENU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="139"/>
        <source>Leaving the session...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="140"/>
        <source>Are you sure you want to leave this session now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="141"/>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="142"/>
        <source>Exit session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="144"/>
        <source>Exit %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="145"/>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="146"/>
        <source>%1 is presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="147"/>
        <source>Sharing your screen will replace what is shown on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="148"/>
        <location filename="../qml/Strings.qml" line="243"/>
        <location filename="../qml/Strings.qml" line="248"/>
        <source>Share my screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="150"/>
        <source>Share your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="152"/>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="153"/>
        <location filename="../qml/Strings.qml" line="367"/>
        <source>Grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="154"/>
        <location filename="../qml/Strings.qml" line="172"/>
        <source>Exit grid view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="155"/>
        <source>On the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="156"/>
        <source>Remove from grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="157"/>
        <source>Participants join with the Session ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="158"/>
        <source>Everyone in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="159"/>
        <source>View up to %1 participants on the main display at once.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="160"/>
        <source>Confirm connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="161"/>
        <source>Confirm on the main display to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="162"/>
        <source>Moderation is inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="163"/>
        <source>Another teacher is moderating this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="164"/>
        <location filename="../qml/Strings.qml" line="346"/>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="166"/>
        <source>Remove participant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="167"/>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="168"/>
        <location filename="../qml/Strings.qml" line="211"/>
        <location filename="../qml/Strings.qml" line="215"/>
        <location filename="../qml/Strings.qml" line="219"/>
        <location filename="../qml/Strings.qml" line="223"/>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="170"/>
        <source>Exit grid view?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="171"/>
        <source>The main display will show one participant again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="173"/>
        <source>Stop remote control?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="174"/>
        <source>You are controlling the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="175"/>
        <source>Do you want to stop?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="176"/>
        <location filename="../qml/Strings.qml" line="256"/>
        <location filename="../qml/Strings.qml" line="351"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="179"/>
        <source>Files, videos and links shared in this session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="180"/>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="181"/>
        <source>Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="182"/>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="183"/>
        <source>Add item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="184"/>
        <source>Uploading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="185"/>
        <source>Nothing shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="186"/>
        <source>Share files, videos and links with everyone in the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="187"/>
        <source>No videos shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="188"/>
        <source>Shared videos will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="189"/>
        <source>No links shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="190"/>
        <source>Shared links will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="191"/>
        <source>No files shared yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="192"/>
        <source>Shared documents, images and other files will appear here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="193"/>
        <source>This item was removed from the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="194"/>
        <source>Share a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="195"/>
        <source>Documents, images, audio and video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="196"/>
        <location filename="../qml/Strings.qml" line="234"/>
        <source>Share a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="197"/>
        <source>A web page or an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="198"/>
        <source>Share media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="199"/>
        <source>Photos and videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="200"/>
        <source>Present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="202"/>
        <source>Uploading video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="203"/>
        <source>Uploading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="205"/>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="206"/>
        <source>The item could not be uploaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="207"/>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="209"/>
        <source>Upload cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="210"/>
        <source>The upload was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="212"/>
        <source>Uploading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="213"/>
        <source>Remove video?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="214"/>
        <source>The video will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="217"/>
        <source>Remove link?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="218"/>
        <source>The link will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="221"/>
        <source>Remove file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="222"/>
        <source>The file will be removed for everyone in the session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="225"/>
        <location filename="../qml/Strings.qml" line="335"/>
        <source>Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="226"/>
        <location filename="../qml/Strings.qml" line="336"/>
        <source>Archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="227"/>
        <location filename="../qml/Strings.qml" line="339"/>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="228"/>
        <location filename="../qml/Strings.qml" line="337"/>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="229"/>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="230"/>
        <location filename="../qml/Strings.qml" line="338"/>
        <source>PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="231"/>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="232"/>
        <source>Choose a file to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="233"/>
        <source>%1 downloaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="235"/>
        <source>Enter the address of a web page or an online video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="236"/>
        <source>Please enter a valid web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="237"/>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="239"/>
        <source>www.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="240"/>
        <location filename="../qml/Strings.qml" line="278"/>
        <source>You&apos;ve been invited to present</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="241"/>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="242"/>
        <location filename="../qml/Strings.qml" line="247"/>
        <source>What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="245"/>
        <location filename="../qml/Strings.qml" line="281"/>
        <source>You&apos;ve been invited to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="246"/>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="250"/>
        <source>You are in the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="251"/>
        <source>Share your screen to show it on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="252"/>
        <source>You are sharing your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="253"/>
        <location filename="../qml/Strings.qml" line="272"/>
        <source>Your screen is shown in the grid on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="254"/>
        <location filename="../qml/Strings.qml" line="327"/>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="255"/>
        <location filename="../qml/Strings.qml" line="328"/>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="257"/>
        <source>Sharing is paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="258"/>
        <source>Resume to show your screen again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="259"/>
        <source>Upload in progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="260"/>
        <source>Please wait until the current upload has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="262"/>
        <source>Streaming quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="263"/>
        <source>Choose how your screen is streamed to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="264"/>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="265"/>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="266"/>
        <source>Streaming quality is set to 720p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="267"/>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="268"/>
        <source>Streaming quality is set to 1080p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="269"/>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="271"/>
        <source>Your screen is shown on the main room display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="273"/>
        <source>Waiting for approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="274"/>
        <source>The moderator needs to approve your screen before it is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="275"/>
        <source>Screen sharing was declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="276"/>
        <location filename="../qml/Strings.qml" line="277"/>
        <source>The moderator did not approve your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="279"/>
        <source>Share your screen to the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="280"/>
        <location filename="../qml/Strings.qml" line="283"/>
        <source>Not now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="282"/>
        <source>Share your screen to the grid on the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="284"/>
        <source>Start presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="286"/>
        <source>Stop the broadcast to join another session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="287"/>
        <source>Stop the broadcast to leave the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="288"/>
        <source>You have stopped presenting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="290"/>
        <source>Change language (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="291"/>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="294"/>
        <source>Language selection:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="295"/>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="296"/>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="298"/>
        <source>Session is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="299"/>
        <source>The session has reached its maximum number of participants.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="301"/>
        <source>Teacher sign-in not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="302"/>
        <source>The main display does not support teacher sign-in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="304"/>
        <source>Sign-in problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="305"/>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="307"/>
        <source>Sign-in denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="308"/>
        <source>Your account is not allowed to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="310"/>
        <source>Connection issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="311"/>
        <source>The connection to the main display was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="313"/>
        <location filename="../qml/Strings.qml" line="388"/>
        <source>Something went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="314"/>
        <source>An unexpected error occurred. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="316"/>
        <source>Moderator mode is on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="317"/>
        <source>Annotations are off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="318"/>
        <source>The moderator has turned off annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="320"/>
        <source>Presenting is off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="321"/>
        <source>Only the moderator can start presenting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="323"/>
        <source>Only the moderator can add screens to the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="324"/>
        <source>We need your permission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="325"/>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="326"/>
        <source>Ok, got it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="329"/>
        <source>Local network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="330"/>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="331"/>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="333"/>
        <source>You are in the lobby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="334"/>
        <source>The moderator will let you in shortly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="340"/>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="341"/>
        <source>Choose what to share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="342"/>
        <source>Entire screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="343"/>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="344"/>
        <source>Window (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="345"/>
        <source>Share computer sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="347"/>
        <source>Connecting to the main display...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="349"/>
        <source>You are controlling the main display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="350"/>
        <source>Session ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="352"/>
        <source>Remote control stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="353"/>
        <source>Remote control of the main display was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="354"/>
        <source>Remote control ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="355"/>
        <source>The main display ended remote control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="356"/>
        <source>Remote control issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="357"/>
        <source>Remote control could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="359"/>
        <source>Start broadcasting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="360"/>
        <source>Your screen will be broadcast to the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="361"/>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="363"/>
        <source>Available displays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="364"/>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="365"/>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="366"/>
        <source>Join</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="368"/>
        <source>View up to %1 participants on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="369"/>
        <source>Enable moderator mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="370"/>
        <source>Could not connect as a teacher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="371"/>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="372"/>
        <source>Update the main display to use moderator mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="373"/>
        <source>Update the main display to moderate this session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="374"/>
        <source>Not supported yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="375"/>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="376"/>
        <source>Choose your region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="377"/>
        <source>Select the region of your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="378"/>
        <source>United States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="379"/>
        <source>Europe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="383"/>
        <source>Approve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="384"/>
        <source>Deny</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="385"/>
        <source>Awaiting approval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="386"/>
        <source>Your screen will be shown once it is approved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="387"/>
        <source>Only the moderator sees this preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../qml/Strings.qml" line="389"/>
        <source>Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
