<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>När du konfigurerar en proxy med ett skript för automatisk konfiguration måste du välja ett skript. Ange en URL och försök igen.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Det gick inte att tillämpa proxyinställningarna</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Feltyp: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Ansluter...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Sessions-ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ditt namn</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Logga in med Google</translation>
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
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Behöver du hjälp?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Integritetspolicy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>En lösning från &lt;b&gt;Orbano&lt;/b&gt;</translation>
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
        <translation>Delade objekt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Suddgummi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Ta bild</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>En lärare modererar den här sessionen</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Du kan styra huvudskärmen härifrån</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Bjud in</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Fjärrstyrning</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Väntar på %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Den delade skärmen visas här</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Skärmen som %1 delar visas just nu på huvudskärmen i rummet</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Sluta presentera</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Whiteboard</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Flera deltagare visas på huvudskärmen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Ljud och video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Stäng av ljudet på den här enheten vid skärmdelning</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>När det här är aktiverat stängs ljudet av på den här enheten vid skärmdelning. Ljudet spelas fortfarande upp via huvudskärmen.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-styrning</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Aktivera touchback så att du kan styra din enhet från huvudskärmen.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Hög bildfrekvens</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>När det här är aktiverat streamar enheten med högre bildfrekvens.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Obs! Appen på huvudskärmen bör uppdateras till den senaste versionen.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Välj streamingkvalitet:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Ingen proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxytyp</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Värdadress</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>En ny version är tillgänglig</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) är nu tillgänglig – du har %5 (%3 %4) installerad.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Påminn mig senare</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Markör</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENY</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Lämnar sessionen...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Vill du lämna den här sessionen nu?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Du kan ansluta igen med sessions-ID:t tills sessionen har avslutats. Ladda ned de delade objekt du behöver innan du lämnar.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Lämna sessionen</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Avsluta %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Vill du lämna den här sessionen och avsluta %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 presenterar</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Dela min skärm</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Dela din skärm</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Deltagare</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rutnätsvy</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Visa upp till %1 deltagare samtidigt på huvudskärmen.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Dela</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Ta bort deltagare</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Vill du ta bort %1 från sessionen?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Rutnätsvyn kan inte användas medan fjärrstyrning är aktiv.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>För att öppna rutnätsvyn måste du sluta styra huvudskärmen.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videor</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Länkar</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Övrigt</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Laddar upp...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Dela en fil</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Dela en länk</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Dela media</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Foton och videor</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentera</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Ladda ned</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 har laddats ned</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Du har bjudits in att presentera</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Någon har bjudit in dig att dela din skärm på huvudskärmen i sessionsrummet.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Vad vill du göra?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Du har bjudits in att dela</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Någon har bjudit in dig att dela din skärm på huvudskärmen.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Din skärm visas i rutnätet på huvudskärmen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Snabbare och stabilare prestanda&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Streamingkvaliteten är inställd på 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Högre kvalitet, kan försämra prestandan&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Streamingkvaliteten är inställd på 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Din skärm visas på huvudskärmen i rummet</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatorn godkände inte din skärm</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Dela din skärm på huvudskärmen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Inte nu</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Dela din skärm i rutnätet på huvudskärmen</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Börja presentera</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Stoppa sändningen för att ansluta till en annan session</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Stoppa sändningen för att lämna sessionen</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Du har slutat presentera</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Byt språk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Appens språk ändras till %1. Klicka på Verkställ för att bekräfta ändringen.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Välj språk:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Sessionen har nått det högsta tillåtna antalet deltagare.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Huvudskärmen har inte stöd för inloggning som lärare.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Din inloggning kunde inte bekräftas. Logga in igen.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Inloggningen nekades</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Ditt konto har inte behörighet att moderera den här sessionen.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Anslutningsproblem</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Anslutningen till huvudskärmen bröts.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Ett oväntat fel uppstod. Försök igen.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatorläget är på</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Vi behöver din behörighet</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Du ger behörighet för skärminspelning under Inställningar - Säkerhet och integritet ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, jag förstår</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Tillåt åtkomst till det lokala nätverket för att hitta skärmar i närheten.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Tillåt</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatorn släpper snart in dig</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Välj vad du vill dela</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Hela skärmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fönster (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Din skärm sänds till huvudskärmen.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Tillgängliga skärmar</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Vi hittade &lt;b&gt;1&lt;/b&gt; skärm i närheten</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Vi hittade &lt;b&gt;%1&lt;/b&gt; skärmar i närheten</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Visa upp till %1 deltagare på huvudskärmen.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Med moderatorläget godkänner du vad som visas på huvudskärmen.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Uppdatera huvudskärmen för att använda moderatorläget.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Uppdatera huvudskärmen för att moderera den här sessionen.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Den här skärmen har ännu inte stöd för obegränsat antal anslutningar.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Neka</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Väntar på godkännande</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Anslut till sessionen för att dela din skärm.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Styr din session</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Bjud in deltagare att dela och ta kontroll över din session</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>t.ex. Anna Andersson</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Logga in som lärare</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Ange det ID som visas på huvudskärmen</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Ange ett namn, det kan vara vad du vill</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ingen presenterar just nu</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vänta lite, eller bli först med att presentera...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Bjud in en deltagare</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Skärm presenteras...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(du)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Rutnätsvyn har aktiverats</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Identifiera inställningar automatiskt</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Använd skript för automatisk konfiguration</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Konfigurera proxy manuellt</translation>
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
        <translation>Om proxyn kräver ett lösenord:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Ofullständiga proxyuppgifter</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>När du konfigurerar en proxy manuellt är ’Värdadress’ och ’Port’ obligatoriska fält. Ange dina proxyuppgifter och försök igen.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>När du konfigurerar en proxy manuellt måste du ange ditt användarnamn och lösenord. Kontrollera uppgifterna och försök igen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxyn har konfigurerats.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vill du ladda ned den nu?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Det tar bara en minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Ladda ned uppdatering</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Laddar ned uppdatering...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Den här uppdateringen krävs: klienten kan inte användas förrän den har installerats.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Uppdateringen har laddats ned och verifierats.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installera uppdatering</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Uppdateringen kunde inte laddas ned</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Uppdatering tillgänglig</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Det finns en uppdatering för %1 solitra-klienten. Besök %2 för att hämta den senaste versionen.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Någon annan presenterar just nu. Klicka på ’Bli presentatör’ om du vill ta över och dela din skärm på huvudskärmen i mötesrummet.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Bli presentatör</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Avsluta rutnätsvy</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Tillagda i rutnätet</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Obs! När du bjuder in någon att dela avslutas det som är aktivt på huvudskärmen.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Bjud in en deltagare att dela sin skärm.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Bekräfta din anslutning</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Du måste bekräfta din anslutning på huvudskärmen innan du kan styra den här sessionen.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Ange dig själv som moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Ange dig själv som moderator på huvudskärmen för att styra den här sessionen.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ja, ta bort</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Om du avslutar rutnätsvyn stoppas skärmdelningen för alla deltagare. Vill du avsluta och gå tillbaka till startsidan på huvudskärmen? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ja, avsluta</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Stoppa fjärrstyrning</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Sluta styra</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Lägg till</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Flera deltagare kan dela sin skärm samtidigt.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Skärmdelning…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Du delar din skärm i rutnätsvyn.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausa delning</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Återuppta delning</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Sluta dela</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Skärmdelningen har pausats…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Din skärm är dold i rutnätsvyn och syns inte på huvudskärmen.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestanda</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Ange din standardkvalitet för streaming:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Kom ihåg mitt val och använd som standard</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Delar din skärm...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>När det har godkänts visas din skärm på huvudskärmen</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Skärmdelningen nekades</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderatorn godkände inte din skärmdelning</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Huvudskärmar</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessionen är full</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Uppdatering krävs</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Ett problem har uppstått</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Borttagen från sessionen</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Du togs bort från sessionen.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Ett problem uppstod</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Huvudskärmens identitet har ändrats</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Huvudskärmen på %1 identifierar sig på ett annat sätt än förra gången den här datorn anslöt till den. Det händer när skärmen har bytts ut eller installerats om, men det kan också betyda att en annan enhet utger sig för att vara den.

Ny identitet: %2

Lita bara på den nya identiteten om du vet varför den har ändrats.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Lita på den nya identiteten</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Kända huvudskärmar</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Ingen huvudskärm har sparats än.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Glöm</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Inställningarna har återställts</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Inställningsfilen kunde inte läsas, så inställningarna har återställts till standardvärdena. Den skadade filen sparades som %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Åtkomst till det lokala nätverket krävs</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Väntar på inbjudan…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Dela ljud</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Startar fjärrstyrning</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Styr skärmen</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Fjärrstyrningen har stoppats</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Fjärrstyrningen har stoppats på huvudskärmen. Du kan inte längre fjärrstyra skärmen.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Fjärrstyrningen har avslutats</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Ett oväntat problem har avslutat fjärrstyrningen av huvudskärmen.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problem med fjärrstyrning</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Det gick inte att hämta huvudskärmens bild för fjärrstyrning. Försök igen.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Sändning från huvudskärmen</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Visa sändning</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Anslut till session</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Aktivera moderatorläge</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Det gick inte att ansluta</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Obegränsat antal anslutningar stöds inte än</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Välj din region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Välj din region för att ansluta till rätt server.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>USA och resten av världen</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Endast Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Det gick inte att logga in</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Ett problem uppstod när du loggade in på ditt konto. Kontakta din IT-administratör för att få hjälp.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Inloggningen behöver port %1 på den här datorn, men den används av ett annat program. Stäng programmet och försök igen.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Ansluter som:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>En förhandsgranskning av det som delas blir snart tillgänglig</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Obs! När du bjuder in någon att dela avslutas det som är aktivt på huvudskärmen</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Det uppstod ett problem</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Något gick fel. Försök igen.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 är inte längre tillgänglig. Använder nu %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 är inte längre tillgänglig.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Mötes-ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Video presenteras...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Den här videon visas just nu på huvudskärmen i rummet</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Webblänk presenteras...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Den här webblänken visas just nu på huvudskärmen i rummet</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Redo att spela upp</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Spelar upp...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Vill du verkligen rensa alla anteckningar?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Det går inte att ångra, alla deltagares anteckningar tas bort</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Dela filer och webblänkar med andra deltagare</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Inget har delats ännu</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bli först med att ladda upp en fil eller dela en länk...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Inga videor har delats ännu</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Ladda upp en videofil från din dator...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Inga länkar har delats ännu</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Dela en webblänk...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Inga andra filer har delats ännu</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bli först med att dela ett dokument, en PDF, en bild osv...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Observera att alla delade objekt tas bort när din session avslutas.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Dela en fil från din dator</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Dela en webblänk eller en webbvideo</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Laddar upp video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Laddar upp fil...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Uppladdningsfel!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Uppladdningen misslyckades. Försök igen</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Uppladdningen avbröts!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Uppladdningen avbröts. Försök igen</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fil laddas upp...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Vill du verkligen ta bort den här videon från de delade objekten?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Det går inte att ångra och tas bort från de delade objekten hos alla anslutna deltagare.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Vill du verkligen ta bort den här webblänken från de delade objekten?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Vill du verkligen ta bort den här filen från de delade objekten?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fil</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bildfil</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Ljudfil</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Vanlig textfil</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fil</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Välj en fil</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Den här filen kan inte delas</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Filer av den här typen kan inte delas. Välj en video, en bild, en ljudfil, ett dokument, en PDF eller en zip-fil.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Den här filen är tom eller för stor för att delas. Välj en annan fil.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Den här filen kan inte hittas eller öppnas. Välj en annan fil.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Dela en webblänk</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webbplatsens URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Det där ser inte ut som en giltig webblänk. Försök igen</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Lägg till länk</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Det går inte att lägga till din fil just nu</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>En annan fil laddas upp till sessionen. Vänta tills uppladdningen är klar och försök igen.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anteckningar inaktiverade</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Moderatorläget är aktiverat. Anteckningar kan bara läggas till av den aktuella presentatören och på huvudskärmen.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentation inaktiverad</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Moderatorläget är aktiverat. Delade objekt kan bara presenteras från huvudskärmen.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Rutnätsvyn är aktiv, så presentation av det här objektet är inaktiverad. Om du behöver presentera objektet måste du först lämna rutnätsvyn.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Proxyinställningarna används inte</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>De sparade proxyinställningarna kunde inte användas: %1. Tills de fungerar ansluter appen utan proxy. Inställningarna sparas; de prövas igen när nätverket ändras och kan kontrolleras under Inställningar.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>de är ofullständiga</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skriptet för automatisk konfiguration kunde inte hämtas</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skriptet för automatisk konfiguration kunde inte köras (det innehåller fel, eller det tog för lång tid eller för mycket minne)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>proxyn kunde inte nås</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxyn kräver ett användarnamn och ett lösenord</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxyn godtog inte användarnamnet och lösenordet</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skriptet för automatisk konfiguration är större än 4 MiB och användes därför inte.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skriptet för automatisk konfiguration är större än 4 MiB</translation>
    </message>
</context>
</TS>
