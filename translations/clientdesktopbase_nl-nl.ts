<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Als je een proxy instelt met een script voor automatische configuratie, moet je een script opgeven. Voer een URL in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Fout bij toepassen van proxyinstellingen</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Fouttype: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Verbinding maken...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessie-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Aanmelden met Google</translation>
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
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Hulp nodig?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Een oplossing van &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Gedeelde items</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gum</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Vastleggen</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Een docent modereert deze sessie</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Je kunt het hoofdscherm hiervandaan bedienen</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Bediening op afstand</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Wachten op %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Het gedeelde scherm wordt hier weergegeven</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Het scherm van %1 wordt momenteel weergegeven op het hoofdscherm in de ruimte</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Stoppen met presenteren</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Er worden meerdere deelnemers weergegeven op het hoofdscherm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio en video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Dit apparaat dempen tijdens het delen van je scherm</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Als dit is ingeschakeld, wordt het geluid van dit apparaat gedempt tijdens het delen van je scherm. Het geluid wordt nog steeds afgespeeld via het hoofdscherm.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-bediening</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Schakel touchback in om je apparaat vanaf het hoofdscherm te bedienen.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Hoge framerate</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Als dit is ingeschakeld, streamt dit apparaat met een hogere framerate.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Opmerking: de app op het hoofdscherm moet worden bijgewerkt naar de nieuwste versie.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Streamingkwaliteit selecteren:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Geen proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxytype</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Hostadres</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Er is een nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) is nu beschikbaar – je hebt %5 (%3 %4) geïnstalleerd.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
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
        <translation>Sessie wordt verlaten...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Weet je zeker dat je deze sessie nu wilt verlaten?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Zolang de sessie niet is beëindigd, kun je opnieuw deelnemen met de sessie-ID. Download alle gedeelde items die je nodig hebt voordat je vertrekt.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Sessie verlaten</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 afsluiten</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Weet je zeker dat je deze sessie wilt verlaten en %1 wilt afsluiten?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenteert</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Mijn scherm delen</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Je scherm delen</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deelnemers</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rasterweergave</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Geef maximaal %1 deelnemers tegelijk weer op het hoofdscherm.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Delen</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Deelnemer verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Weet je zeker dat je %1 uit de sessie wilt verwijderen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>De rasterweergave kan niet worden gebruikt terwijl bediening op afstand actief is.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Om de rasterweergave te openen, moet je stoppen met het bedienen van het hoofdscherm.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Uploaden...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Een bestand delen</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Een link delen</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Media delen</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Foto&apos;s en video&apos;s</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenteren</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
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
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 gedownload</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Je bent uitgenodigd om te presenteren</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Iemand heeft je uitgenodigd om je scherm te delen op het hoofdscherm in de sessieruimte.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Wat wil je doen?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Je bent uitgenodigd om te delen</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Iemand heeft je uitgenodigd om je scherm te delen op het hoofdscherm.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Je scherm wordt weergegeven in het raster op het hoofdscherm</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Snellere, stabielere prestaties&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>De streamingkwaliteit is ingesteld op 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hogere kwaliteit, kan prestaties vertragen&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>De streamingkwaliteit is ingesteld op 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Je scherm wordt weergegeven op het hoofdscherm in de ruimte</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>De moderator heeft je scherm niet goedgekeurd</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Deel je scherm op het hoofdscherm</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Niet nu</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Deel je scherm in het raster op het hoofdscherm</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Presenteren starten</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stop de uitzending om aan een andere sessie deel te nemen</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stop de uitzending om de sessie te verlaten</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Je bent gestopt met presenteren</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Taal wijzigen (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>De taal van de app wordt ingesteld op %1. Klik op Toepassen om deze wijziging te bevestigen.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Taal selecteren:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>De sessie heeft het maximumaantal deelnemers bereikt.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Het hoofdscherm ondersteunt aanmelden als docent niet.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Je aanmelding kan niet worden bevestigd. Meld je opnieuw aan.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Aanmelding geweigerd</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Je account mag deze sessie niet modereren.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Verbindingsprobleem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>De verbinding met het hoofdscherm is verbroken.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Er is een onverwachte fout opgetreden. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatormodus is aan</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>We hebben je toestemming nodig</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Ga naar Instellingen - Beveiliging en privacy om toestemming voor schermopname te geven ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, begrepen</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Geef toegang tot het lokale netwerk om schermen in de buurt te vinden.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Toestaan</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>De moderator laat je zo binnen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Kies wat je wilt delen</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Vensters (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Je scherm wordt uitgezonden naar het hoofdscherm.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Beschikbare schermen</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>We hebben &lt;b&gt;1&lt;/b&gt; scherm in de buurt gevonden</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>We hebben &lt;b&gt;%1&lt;/b&gt; schermen in de buurt gevonden</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Deelnemen</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Geef maximaal %1 deelnemers weer op het hoofdscherm.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Met de moderatormodus keur je goed wat er op het hoofdscherm wordt weergegeven.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Werk het hoofdscherm bij om de moderatormodus te gebruiken.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Werk het hoofdscherm bij om deze sessie te modereren.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Onbeperkte verbindingen worden nog niet ondersteund door dit scherm.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Goedkeuren</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Wachten op goedkeuring</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Maak verbinding met de sessie om je scherm te delen.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Je sessie beheren</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Nodig deelnemers uit om te delen en neem de regie over je sessie</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>bijv. Jan Jansen</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Aanmelden als docent</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Voer de ID in die op het hoofdscherm wordt weergegeven</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Voer een naam in; je mag zelf weten welke</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Er presenteert momenteel niemand</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Even geduld, of presenteer als eerste...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Een deelnemer uitnodigen</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Scherm wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(jij)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rasterweergave is ingeschakeld</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Instellingen automatisch detecteren</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Script voor automatische configuratie gebruiken</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy handmatig instellen</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Script-URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Als de proxy een wachtwoord vereist:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Onvolledige proxygegevens</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Bij het handmatig instellen van een proxy zijn ‘Hostadres’ en ‘Poort’ verplichte velden. Voer je proxygegevens in en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Zorg er bij het handmatig instellen van een proxy voor dat je je gebruikersnaam en wachtwoord hebt ingevoerd. Controleer dit en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gelukt</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Je proxy is ingesteld.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Wil je de update nu downloaden?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Dit duurt maar even...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Update wordt gedownload...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Deze update is vereist: de client kan pas worden gebruikt als de update is geïnstalleerd.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>De update is gedownload en geverifieerd.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Update installeren</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>De update kan niet worden gedownload</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update beschikbaar</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Er is een update beschikbaar voor de %1 solitra-client. Ga naar %2 om de nieuwste versie te downloaden.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Iemand anders is momenteel aan het presenteren. Klik op ‘Presentator worden’ als je het wilt overnemen en je scherm wilt delen op het hoofdscherm in de vergaderruimte.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Presentator worden</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Rasterweergave sluiten</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Toegevoegd aan raster</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Opmerking: als je iemand uitnodigt om te delen, wordt alles wat actief is op het hoofdscherm beëindigd.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Nodig een deelnemer uit om zijn of haar scherm te delen.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bevestig je verbinding</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Je moet je verbinding op het hoofdscherm bevestigen voordat je deze sessie kunt beheren.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Stel jezelf in als moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Stel jezelf op het hoofdscherm in als moderator om deze sessie te beheren.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, verwijderen</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Als je de rasterweergave sluit, stoppen alle deelnemers met het delen van hun scherm. Weet je zeker dat je de rasterweergave wilt sluiten en wilt terugkeren naar het beginscherm van het hoofdscherm? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, sluiten</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Bediening op afstand stoppen</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Bediening stoppen</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Toevoegen</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Meerdere deelnemers kunnen tegelijk hun scherm delen.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Scherm delen…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Je deelt je scherm in de rasterweergave.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Delen pauzeren</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Delen hervatten</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Stoppen met delen</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Scherm delen gepauzeerd…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Je scherm is verborgen in de rasterweergave en is niet zichtbaar op het hoofdscherm.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Stel je standaard streamingkwaliteit in:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Mijn keuze onthouden en als standaard instellen</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Je scherm wordt gedeeld...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Na goedkeuring wordt je scherm weergegeven op het hoofdscherm</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Scherm delen geweigerd</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>De moderator heeft het delen van je scherm niet goedgekeurd</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hoofdschermen</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessie vol</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Update vereist</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Er is een probleem opgetreden</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Uit de sessie verwijderd</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Je bent uit de sessie verwijderd.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Probleem opgetreden</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>De identiteit van het hoofdscherm is gewijzigd</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Het hoofdscherm op %1 identificeert zich anders dan de vorige keer dat deze computer ermee verbonden was. Dit gebeurt als het scherm is vervangen of opnieuw is geïnstalleerd, maar het kan ook betekenen dat een ander apparaat zich als dit scherm voordoet.

Nieuwe identiteit: %2

Vertrouw de nieuwe identiteit alleen als je weet waarom deze is gewijzigd.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Nieuwe identiteit vertrouwen</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Bekende hoofdschermen</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Er is nog geen hoofdscherm onthouden.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Vergeten</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Instellingen zijn teruggezet</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Het instellingenbestand kan niet worden gelezen, dus de instellingen beginnen weer bij de standaardwaarden. Het beschadigde bestand is bewaard als %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Toegang tot lokaal netwerk is vereist</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Wachten op uitnodiging…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Audio delen</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Bediening op afstand wordt gestart</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Scherm wordt bediend</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Bediening op afstand gestopt</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Bediening op afstand is gestopt op het hoofdscherm. Je kunt het scherm niet meer op afstand bedienen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Bediening op afstand beëindigd</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Door een onverwacht probleem is de bediening op afstand van het hoofdscherm beëindigd.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Probleem met bediening op afstand</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Er is een probleem opgetreden bij het ophalen van het hoofdscherm voor bediening op afstand. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Uitzending van hoofdscherm</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Uitzending bekijken</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Deelnemen aan sessie</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderatormodus inschakelen</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Verbinden mislukt</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Onbeperkte verbindingen worden nog niet ondersteund</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecteer je regio</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Kies je regio om verbinding te maken met de juiste server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Verenigde Staten en de rest van de wereld</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Alleen Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Kan niet aanmelden</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Er is een probleem opgetreden bij het aanmelden bij je account. Neem contact op met je IT-beheerder voor hulp.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Voor het aanmelden is poort %1 op deze computer nodig, maar een ander programma gebruikt die poort. Sluit dat programma en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Verbinding maken als:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Binnenkort is er een voorbeeld beschikbaar van wat er wordt gedeeld</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Opmerking: als je iemand uitnodigt om te delen, wordt alles wat actief is op het hoofdscherm beëindigd</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Er is een probleem opgetreden</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Er is iets misgegaan. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 is niet meer beschikbaar. Nu wordt %2 gebruikt.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 is niet meer beschikbaar.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Vergader-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Deze video wordt momenteel op het hoofdscherm in de ruimte getoond</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Weblink wordt gepresenteerd...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Deze weblink wordt momenteel op het hoofdscherm in de ruimte getoond</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Klaar om af te spelen</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Wordt afgespeeld...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Weet je zeker dat je alle aantekeningen wilt wissen?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Dit kan niet ongedaan worden gemaakt, de aantekeningen van alle deelnemers worden verwijderd</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Deel bestanden en weblinks met andere deelnemers</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Er is nog niets gedeeld</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Upload als eerste een bestand of deel een link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Er zijn nog geen video’s gedeeld</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Upload een videobestand vanaf je computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Er zijn nog geen links gedeeld</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Deel een weblink...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Er zijn nog geen andere bestanden gedeeld</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Deel als eerste een document, pdf, afbeelding enz...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Let op: alle gedeelde items worden verwijderd wanneer je sessie eindigt.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Deel een bestand vanaf je computer</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Deel een weblink of webvideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Video uploaden...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Bestand uploaden...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uploadfout!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Uploaden mislukt. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Uploaden geannuleerd!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Uploaden geannuleerd. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Bestand wordt geüpload...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Weet je zeker dat je deze video uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Dit kan niet ongedaan worden gemaakt en wordt verwijderd uit de gedeelde items van alle verbonden deelnemers.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Weet je zeker dat je deze weblink uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Weet je zeker dat je dit bestand uit de gedeelde items wilt verwijderen?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zipbestand</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Afbeeldingsbestand</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Audiobestand</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Tekstbestand</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Pdf-bestand</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Kies een bestand</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Dit bestand kan niet worden gedeeld</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Bestanden van dit type kunnen niet worden gedeeld. Kies een video, een afbeelding, een audiobestand, een document, een pdf of een zipbestand.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Dit bestand is leeg of te groot om te delen. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Dit bestand kan niet worden gevonden of geopend. Kies een ander bestand.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Een weblink delen</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Website-url</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Dit lijkt geen geldige weblink. Probeer het opnieuw</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Link toevoegen</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Je bestand kan nu niet worden toegevoegd</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Er wordt al een ander bestand naar de sessie geüpload. Wacht tot het uploaden klaar is en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Aantekeningen uitgeschakeld</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>De moderatormodus is ingeschakeld. Aantekeningen kunnen alleen door de huidige presentator en op het hoofdscherm worden toegevoegd.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presenteren uitgeschakeld</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>De moderatormodus is ingeschakeld. Gedeelde items kunnen alleen vanaf het hoofdscherm worden gepresenteerd.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>De rasterweergave is actief, dus het presenteren van dit item is uitgeschakeld. Als je dit item wilt presenteren, moet je eerst de rasterweergave verlaten.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxyinstellingen niet in gebruik</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>De opgeslagen proxyinstellingen konden niet worden gebruikt: %1. Zolang ze niet werken, maakt de app verbinding zonder proxy. De instellingen blijven bewaard; ze worden opnieuw geprobeerd wanneer het netwerk verandert en je kunt ze controleren onder Instellingen.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>ze zijn onvolledig</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>het script voor automatische configuratie kon niet worden gedownload</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>het script voor automatische configuratie kon niet worden uitgevoerd (het bevat fouten, of het duurde te lang of gebruikte te veel geheugen)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>de proxy was niet bereikbaar</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>de proxy vraagt om een gebruikersnaam en wachtwoord</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>de proxy heeft de gebruikersnaam en het wachtwoord niet geaccepteerd</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Het script voor automatische configuratie is groter dan 4 MiB en is daarom niet gebruikt.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>het script voor automatische configuratie is groter dan 4 MiB</translation>
    </message>
</context>
</TS>
