<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Wenn Sie einen Proxy mit einem Skript zur automatischen Konfiguration einrichten, müssen Sie ein Skript angeben. Geben Sie eine URL ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Fehler beim Anwenden der Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fehlertyp: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbindung wird hergestellt...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sitzungs-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Mit Google anmelden</translation>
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
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Hilfe?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Eine Lösung von &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Geteilte Elemente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radierer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Eine Lehrkraft moderiert diese Sitzung</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Sie können das Hauptdisplay von hier aus steuern</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Warten auf %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Der geteilte Bildschirm wird hier angezeigt</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Der Bildschirm von %1 wird gerade auf dem Hauptdisplay im Raum angezeigt</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Präsentation beenden</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Mehrere Teilnehmer werden auf dem Hauptdisplay angezeigt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Dieses Gerät während der Bildschirmfreigabe stummschalten</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Wenn aktiviert, wird der Ton dieses Geräts während der Bildschirmfreigabe stummgeschaltet. Der Ton wird weiterhin über das Hauptdisplay ausgegeben.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-Steuerung</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Aktivieren Sie Touchback, um Ihr Gerät vom Hauptdisplay aus zu steuern.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Hohe Bildrate</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Wenn aktiviert, streamt dieses Gerät mit einer höheren Bildrate.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Hinweis: Die Anwendung auf dem Hauptdisplay sollte auf die neueste Version aktualisiert werden.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Streaming-Qualität auswählen:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Hostadresse</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ist jetzt verfügbar – installiert ist %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Sitzung wird verlassen...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Möchten Sie diese Sitzung jetzt wirklich verlassen?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Bis zum Ende der Sitzung können Sie ihr mit der Sitzungs-ID wieder beitreten. Laden Sie alle geteilten Elemente, die Sie benötigen, herunter, bevor Sie die Sitzung verlassen.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sitzung verlassen</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Möchten Sie diese Sitzung wirklich verlassen und %1 beenden?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 präsentiert</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Meinen Bildschirm teilen</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Ihren Bildschirm teilen</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Teilnehmer</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Bis zu %1 Teilnehmer gleichzeitig auf dem Hauptdisplay anzeigen.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Teilnehmer entfernen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Möchten Sie %1 wirklich aus der Sitzung entfernen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Die Rasteransicht kann nicht verwendet werden, solange die Fernsteuerung aktiv ist.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Um die Rasteransicht zu öffnen, müssen Sie die Steuerung des Hauptdisplays beenden.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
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
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Wird hochgeladen...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Datei teilen</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Link teilen</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Medien teilen</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos und Videos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 heruntergeladen</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sie wurden zum Präsentieren eingeladen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Sie wurden eingeladen, Ihren Bildschirm auf dem Hauptdisplay im Sitzungsraum zu teilen.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sie wurden zum Teilen eingeladen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Sie wurden eingeladen, Ihren Bildschirm auf dem Hauptdisplay zu teilen.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Ihr Bildschirm wird im Raster auf dem Hauptdisplay angezeigt</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schnellere, stabilere Leistung&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Die Streaming-Qualität ist auf 720p eingestellt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Höhere Qualität, kann die Leistung verringern&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Die Streaming-Qualität ist auf 1080p eingestellt</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Ihr Bildschirm wird auf dem Hauptdisplay im Raum angezeigt</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Der Moderator hat Ihren Bildschirm nicht genehmigt</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Teilen Sie Ihren Bildschirm auf dem Hauptdisplay</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Teilen Sie Ihren Bildschirm im Raster auf dem Hauptdisplay</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Präsentation starten</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Beenden Sie die Übertragung, um einer anderen Sitzung beizutreten</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Beenden Sie die Übertragung, um die Sitzung zu verlassen</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Sie haben die Präsentation beendet</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Sprache ändern (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Die Sprache der Anwendung wird auf %1 umgestellt. Klicken Sie auf „Übernehmen“, um die Änderung zu bestätigen.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Sprachauswahl:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Die Sitzung hat die maximale Teilnehmerzahl erreicht.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Das Hauptdisplay unterstützt keine Anmeldung als Lehrkraft.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Ihre Anmeldung konnte nicht bestätigt werden. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Anmeldung abgelehnt</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Ihr Konto ist nicht berechtigt, diese Sitzung zu moderieren.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Verbindungsproblem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Die Verbindung zum Hauptdisplay wurde unterbrochen.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Der Moderatormodus ist aktiv</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Wir benötigen Ihre Berechtigung</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Um die Berechtigung zur Bildschirmaufnahme zu erteilen, öffnen Sie Einstellungen – Sicherheit und Datenschutz ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, verstanden</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Erlauben Sie den Zugriff auf das lokale Netzwerk, um Displays in der Nähe zu finden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Der Moderator wird Sie in Kürze hereinlassen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Wählen Sie aus, was Sie teilen möchten</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Gesamter Bildschirm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fenster (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Ihr Bildschirm wird auf das Hauptdisplay übertragen.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Verfügbare Displays</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Es wurde &lt;b&gt;1&lt;/b&gt; Display in der Nähe gefunden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Es wurden &lt;b&gt;%1&lt;/b&gt; Displays in der Nähe gefunden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Bis zu %1 Teilnehmer auf dem Hauptdisplay anzeigen.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Im Moderatormodus genehmigen Sie, was auf dem Hauptdisplay angezeigt wird.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Aktualisieren Sie das Hauptdisplay, um den Moderatormodus zu verwenden.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Aktualisieren Sie das Hauptdisplay, um diese Sitzung zu moderieren.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Unbegrenzte Verbindungen werden von diesem Display noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Genehmigen</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Warten auf Genehmigung</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Verbinden Sie sich mit der Sitzung, um Ihren Bildschirm zu teilen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ihre Sitzung steuern</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Laden Sie Teilnehmer zum Teilen ein und übernehmen Sie die Steuerung Ihrer Sitzung</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>z. B. Max Mustermann</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Als Lehrkraft anmelden</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Geben Sie die auf dem Hauptdisplay angezeigte ID ein</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Bitte geben Sie einen Namen ein – er kann beliebig sein</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Derzeit präsentiert niemand</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Bitte warten Sie – oder starten Sie selbst die erste Präsentation...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Teilnehmer einladen</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Bildschirm wird präsentiert...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(Sie)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Die Rasteransicht ist aktiviert</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Einstellungen automatisch erkennen</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Skript für automatische Konfiguration verwenden</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy manuell einrichten</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Skript-URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Falls der Proxy ein Passwort erfordert:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Unvollständige Proxy-Angaben</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Bei der manuellen Proxy-Einrichtung sind „Hostadresse“ und „Port“ Pflichtfelder. Geben Sie Ihre Proxy-Daten ein und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Stellen Sie bei der manuellen Proxy-Einrichtung sicher, dass Sie Benutzername und Passwort eingegeben haben. Überprüfen Sie Ihre Angaben und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Ihr Proxy wurde erfolgreich eingerichtet.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Möchten Sie es jetzt herunterladen?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Das dauert nur einen Moment...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wird heruntergeladen...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Dieses Update ist erforderlich: Der Client kann erst nach der Installation verwendet werden.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Das Update wurde heruntergeladen und überprüft.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Das Update konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Für den Client %1 solitra ist ein Update verfügbar. Bitte besuchen Sie %2, um die neueste Version zu erhalten.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Derzeit präsentiert eine andere Person. Klicken Sie auf „Präsentator werden“, wenn Sie die Steuerung übernehmen und Ihren Bildschirm auf dem Hauptdisplay im Besprechungsraum teilen möchten.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Präsentator werden</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Rasteransicht beenden</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Zum Raster hinzugefügt</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Hinweis: Wenn Sie jemanden zum Teilen einladen, wird alles beendet, was gerade auf dem Hauptdisplay aktiv ist.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Laden Sie einen Teilnehmer ein, seinen Bildschirm zu teilen.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Verbindung bestätigen</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Sie müssen Ihre Verbindung auf dem Hauptdisplay bestätigen, bevor Sie diese Sitzung steuern können.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Als Moderator festlegen</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Um diese Sitzung zu steuern, legen Sie sich bitte auf dem Hauptdisplay als Moderator fest.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, entfernen</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Wenn Sie die Rasteransicht beenden, wird die Bildschirmfreigabe aller Teilnehmer beendet. Möchten Sie die Rasteransicht wirklich beenden und zum Startbildschirm des Hauptdisplays zurückkehren? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, beenden</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Fernsteuerung beenden</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Steuerung beenden</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hinzufügen</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mehrere Teilnehmer können gleichzeitig ihren Bildschirm teilen.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Bildschirmfreigabe…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Sie teilen Ihren Bildschirm in der Rasteransicht.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Freigabe pausieren</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Freigabe fortsetzen</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Freigabe beenden</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Bildschirmfreigabe pausiert…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ihr Bildschirm ist in der Rasteransicht ausgeblendet und auf dem Hauptdisplay nicht sichtbar.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Legen Sie Ihre Standard-Streaming-Qualität fest:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Auswahl merken und als Standard festlegen</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Ihr Bildschirm wird geteilt...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Nach der Genehmigung wird Ihr Bildschirm auf dem Hauptdisplay angezeigt</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Bildschirmfreigabe abgelehnt</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Ihre Bildschirmfreigabe wurde vom Moderator nicht genehmigt</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hauptdisplays</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sitzung voll</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update erforderlich</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Es ist ein Problem aufgetreten</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Aus der Sitzung entfernt</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Sie wurden aus der Sitzung entfernt.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problem aufgetreten</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Die Identität des Hauptdisplays hat sich geändert</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Das Hauptdisplay unter %1 weist sich anders aus als bei der letzten Verbindung dieses Computers. Das passiert, wenn das Display ersetzt oder neu installiert wurde, kann aber auch bedeuten, dass sich ein anderes Gerät als dieses Display ausgibt.

Neue Identität: %2

Vertrauen Sie der neuen Identität nur, wenn Sie wissen, warum sie sich geändert hat.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Der neuen Identität vertrauen</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Bekannte Hauptdisplays</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Es ist noch kein Hauptdisplay gespeichert.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergessen</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Einstellungen wurden zurückgesetzt</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden, daher gelten wieder die Standardeinstellungen. Die beschädigte Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Zugriff auf das lokale Netzwerk erforderlich</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Warten auf Einladung…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Audio teilen</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Fernsteuerung wird gestartet</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Bildschirm wird gesteuert</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fernsteuerung beendet</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Die Fernsteuerung wurde auf dem Hauptdisplay beendet. Sie können den Bildschirm nicht mehr fernsteuern.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fernsteuerung abgebrochen</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ein unerwartetes Problem hat die Fernsteuerung des Hauptdisplays beendet.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem bei der Fernsteuerung</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Beim Abrufen des Bildschirms des Hauptdisplays für die Fernsteuerung ist ein Problem aufgetreten. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Übertragung des Hauptdisplays</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Übertragung ansehen</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Der Sitzung beitreten</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatormodus aktivieren</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Unbegrenzte Verbindungen werden noch nicht unterstützt</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Wählen Sie Ihre Region aus</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Wählen Sie Ihre Region aus, um sich mit dem richtigen Server zu verbinden.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Vereinigte Staaten und übrige Welt</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Nur Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Bei der Anmeldung bei Ihrem Konto ist ein Problem aufgetreten. Bitte wenden Sie sich an Ihren IT-Administrator.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Für die Anmeldung wird Port %1 auf diesem Computer benötigt, der gerade von einem anderen Programm verwendet wird. Schließen Sie dieses Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Verbinden als:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Eine Vorschau der geteilten Inhalte ist in Kürze verfügbar</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Hinweis: Wenn Sie jemanden zum Teilen einladen, wird alles beendet, was gerade auf dem Hauptdisplay aktiv ist</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Ein Problem ist aufgetreten</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Etwas ist schiefgelaufen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 ist nicht mehr verfügbar. Jetzt wird %2 verwendet.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ist nicht mehr verfügbar.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Meeting-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video wird präsentiert...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Dieses Video wird gerade auf dem Hauptdisplay im Raum angezeigt</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink wird präsentiert...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Dieser Weblink wird gerade auf dem Hauptdisplay im Raum angezeigt</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Bereit zur Wiedergabe</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Wird abgespielt...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Möchten Sie wirklich alle Anmerkungen löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dies kann nicht rückgängig gemacht werden, die Anmerkungen aller Teilnehmer werden entfernt</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dateien und Weblinks mit anderen Teilnehmern teilen</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Es wurde noch nichts geteilt</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Laden Sie als Erster eine Datei hoch oder teilen Sie einen Link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Es wurden noch keine Videos geteilt</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Laden Sie eine Videodatei von Ihrem Computer hoch...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Es wurden noch keine Links geteilt</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Teilen Sie einen Weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Es wurden noch keine anderen Dateien geteilt</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Teilen Sie als Erster ein Dokument, PDF, Bild usw...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Bitte beachten Sie, dass alle geteilten Elemente entfernt werden, wenn Ihre Sitzung endet.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Eine Datei von Ihrem Computer teilen</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Einen Weblink oder ein Webvideo teilen</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video wird hochgeladen...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Datei wird hochgeladen...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Fehler beim Hochladen!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Hochladen fehlgeschlagen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Hochladen abgebrochen!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Hochladen abgebrochen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Datei wird hochgeladen...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Möchten Sie dieses Video wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dies kann nicht rückgängig gemacht werden und wird aus den geteilten Elementen aller verbundenen Teilnehmer entfernt.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Möchten Sie diesen Weblink wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Möchten Sie diese Datei wirklich aus den geteilten Elementen entfernen?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-Datei</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Reine Textdatei</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-Datei</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Diese Datei kann nicht geteilt werden</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Dateien dieses Typs können nicht geteilt werden. Bitte wählen Sie ein Video, ein Bild, eine Audiodatei, ein Dokument, eine PDF- oder eine Zip-Datei.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Diese Datei ist leer oder zu groß zum Teilen. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Diese Datei kann nicht gefunden oder geöffnet werden. Bitte wählen Sie eine andere Datei.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Einen Weblink teilen</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Website-URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Das sieht nicht nach einem gültigen Weblink aus. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link hinzufügen</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Ihre Datei kann gerade nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Eine andere Datei wird gerade in die Sitzung hochgeladen. Bitte warten Sie, bis das Hochladen abgeschlossen ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anmerkungen deaktiviert</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Der Moderatormodus ist aktiviert. Anmerkungen können nur vom aktuellen Präsentator und am Hauptdisplay hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Präsentieren deaktiviert</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Der Moderatormodus ist aktiviert. Geteilte Elemente können nur vom Hauptdisplay aus präsentiert werden.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Die Rasteransicht ist gerade aktiv, daher ist das Präsentieren dieses Elements deaktiviert. Wenn Sie dieses Element präsentieren möchten, müssen Sie zuerst die Rasteransicht verlassen.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxy-Einstellungen werden nicht verwendet</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Die gespeicherten Proxy-Einstellungen konnten nicht verwendet werden: %1. Bis sie funktionieren, verbindet sich die Anwendung ohne Proxy. Die Einstellungen bleiben erhalten; sie werden erneut ausprobiert, wenn sich das Netzwerk ändert, und können unter „Einstellungen“ überprüft werden.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>sie sind unvollständig</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>das Skript für automatische Konfiguration konnte nicht heruntergeladen werden</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>das Skript für automatische Konfiguration konnte nicht ausgeführt werden (es enthält Fehler oder hat zu lange gebraucht oder zu viel Speicher belegt)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>der Proxy war nicht erreichbar</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>der Proxy verlangt einen Benutzernamen und ein Passwort</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>der Proxy hat Benutzername und Passwort nicht akzeptiert</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Das Skript für automatische Konfiguration ist größer als 4 MiB und wurde daher nicht verwendet.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>das Skript für automatische Konfiguration ist größer als 4 MiB</translation>
    </message>
</context>
</TS>
