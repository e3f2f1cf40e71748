<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Pri nastavljanju posredniškega strežnika s skriptom za samodejno konfiguracijo morate izbrati skript. Vnesite URL in poskusite znova.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Napaka pri uveljavljanju nastavitev posredniškega strežnika</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Vrsta napake: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Povezovanje ...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID seje</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše ime</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prijava z Googlom</translation>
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
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrebujete pomoč?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Pravilnik o zasebnosti</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Rešitev podjetja &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seja</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Deljeni elementi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radirka</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zajem</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>To sejo moderira učitelj</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Od tu lahko upravljate glavni zaslon</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Povabi</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Oddaljeno upravljanje</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čakanje na: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Deljeni zaslon bo prikazan tukaj</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Na glavnem zaslonu v prostoru je trenutno prikazan zaslon uporabnika %1</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ustavi predstavitev</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Na glavnem zaslonu je prikazanih več udeležencev</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Zvok in video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Pretakanje</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Med deljenjem zaslona izklopi zvok te naprave</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Ko je ta možnost vklopljena, je zvok te naprave med deljenjem zaslona izklopljen. Ves zvok se bo še naprej predvajal prek glavnega zaslona.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Upravljanje na dotik</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Vklopite upravljanje na dotik, da boste lahko svojo napravo upravljali z glavnega zaslona.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Visoka hitrost sličic</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Ko je ta možnost vklopljena, ta naprava pretaka z večjo hitrostjo sličic.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Opomba: aplikacijo na glavnem zaslonu je treba posodobiti na najnovejšo različico.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Posrednik</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Izberite kakovost pretakanja:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Brez posredniškega strežnika</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Vrsta posredniškega strežnika</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Naslov gostitelja</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Vrata</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Geslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Uporabi</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Na voljo je nova različica</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) je zdaj na voljo – nameščeno imate različico %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Opomni me pozneje</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvok</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kazalec</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENI</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Zapuščanje seje ...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ali res želite zdaj zapustiti to sejo?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Dokler se seja ne konča, se lahko znova pridružite z ID-jem seje. Pred odhodom prenesite vse deljene elemente, ki jih potrebujete.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Zapusti sejo</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Zapri %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ali res želite zapustiti to sejo in zapreti %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 predstavlja</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Deli moj zaslon</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Delite svoj zaslon</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Udeleženci</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Mrežni pogled</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Na glavnem zaslonu si hkrati oglejte do %1 udeležencev.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Deli</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odstrani udeleženca</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ali res želite odstraniti uporabnika %1 iz seje?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrani</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Mrežnega pogleda ni mogoče uporabljati, ko je oddaljeno upravljanje aktivno.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Če želite odpreti mrežni pogled, morate ustaviti upravljanje glavnega zaslona.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoposnetki</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Povezave</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Drugo</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nalaganje ...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Deli datoteko</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Deli povezavo</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Deli predstavnost</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotografije in videoposnetki</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Predstavi</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Poskusi znova</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhiv</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvok</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Preneseno: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Povabljeni ste k predstavitvi</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Nekdo vas je povabil, da delite svoj zaslon na glavnem zaslonu v prostoru seje.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Kaj želite storiti?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Povabljeni ste k deljenju</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Nekdo vas je povabil, da delite svoj zaslon na glavnem zaslonu.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Vaš zaslon je prikazan v mreži na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Začasno ustavi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Hitrejše, stabilnejše delovanje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kakovost pretakanja je nastavljena na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Višja kakovost, lahko upočasni delovanje&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kakovost pretakanja je nastavljena na 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Vaš zaslon je prikazan na glavnem zaslonu v prostoru</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderator ni odobril vašega zaslona</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Delite svoj zaslon na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne zdaj</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Delite svoj zaslon v mreži na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Začni predstavitev</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Ustavite oddajanje, če se želite pridružiti drugi seji</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Ustavite oddajanje, če želite zapustiti sejo</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Predstavitev je ustavljena</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Spremeni jezik (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jezik aplikacije bo nastavljen na %1. To spremembo potrdite z gumbom Uporabi.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Izbira jezika:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Seja je dosegla največje število udeležencev.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Glavni zaslon ne podpira prijave učitelja.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Vaše prijave ni bilo mogoče potrditi. Prijavite se znova.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Prijava zavrnjena</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Vaš račun nima dovoljenja za moderiranje te seje.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Težava s povezavo</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Povezava z glavnim zaslonom je bila prekinjena.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Prišlo je do nepričakovane napake. Poskusite znova.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Način moderatorja je vklopljen</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrebujemo vaše dovoljenje</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Če želite omogočiti zajem zaslona, odprite nastavitve – varnost in zasebnost ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>V redu, razumem</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Dovolite dostop do lokalnega omrežja, da bo mogoče najti zaslone v bližini.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Dovoli</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderator vas bo kmalu spustil v sejo</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Izberite, kaj želite deliti</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Celoten zaslon</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Zaslon</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Vaš zaslon bo oddajan na glavni zaslon.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Razpoložljivi zasloni</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Število najdenih zaslonov v bližini: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Število najdenih zaslonov v bližini: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pridruži se</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Na glavnem zaslonu si oglejte do %1 udeležencev.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Način moderatorja vam omogoča, da odobrite, kaj je prikazano na glavnem zaslonu.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Če želite uporabljati način moderatorja, posodobite glavni zaslon.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Če želite moderirati to sejo, posodobite glavni zaslon.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Ta zaslon še ne podpira neomejenega števila povezav.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Odobri</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čakanje na odobritev</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Povežite se s sejo, da boste lahko delili svoj zaslon.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Upravljajte svojo sejo</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Povabite udeležence k deljenju in prevzemite nadzor nad svojo sejo</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>npr. Janez Novak</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prijava kot učitelj</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Vnesite ID, prikazan na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Vnesite ime, lahko je poljubno</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Trenutno nihče ne predstavlja</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Počakajte ali predstavite prvi ...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Povabi udeleženca</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Predstavljanje zaslona ...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vi)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Mrežni pogled je vklopljen</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Samodejno zaznaj nastavitve</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Uporabi skript za samodejno konfiguracijo</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Ročno nastavi posredniški strežnik</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL skripta</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Če posredniški strežnik zahteva geslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uporabniško ime</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Nepopolni parametri posredniškega strežnika</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Pri ročni nastavitvi posredniškega strežnika sta polji »Naslov gostitelja« in »Vrata« obvezni. Vnesite podatke posredniškega strežnika in poskusite znova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Pri ročni nastavitvi posredniškega strežnika morate vnesti uporabniško ime in geslo. Preverite podatke in poskusite znova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Uspešno</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Posredniški strežnik je bil uspešno nastavljen.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Ali jo želite prenesti zdaj?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>To bo trajalo le minuto ...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Prenesi posodobitev</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Prenašanje posodobitve ...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Ta posodobitev je obvezna: odjemalca ni mogoče uporabljati, dokler ni nameščena.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Posodobitev je bila prenesena in preverjena.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Namesti posodobitev</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Posodobitve ni bilo mogoče prenesti</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Za odjemalca solitra %1 je na voljo posodobitev. Najnovejšo različico dobite na %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Trenutno predstavlja nekdo drug. Če želite prevzeti nadzor in deliti svoj zaslon na glavnem zaslonu v prostoru, kliknite »Postani predstavitelj«.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Postani predstavitelj</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Zapri mrežni pogled</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Dodano v mrežo</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Opomba: ko nekoga povabite k deljenju, se vse, kar je dejavno na glavnem zaslonu, konča.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Povabite udeleženca, da deli svoj zaslon.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potrdite povezavo</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Preden lahko upravljate to sejo, morate potrditi povezavo na glavnem zaslonu.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavite se kot moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Če želite upravljati to sejo, se na glavnem zaslonu nastavite kot moderator.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Da, odstrani</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Zaprtje mrežnega pogleda bo ustavilo vse udeležence, ki trenutno delijo zaslon. Ali res želite zapreti pogled in se vrniti na začetno stran glavnega zaslona? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Da, zapri</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Ustavi oddaljeno upravljanje</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Ustavi upravljanje</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Dodaj</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Več udeležencev lahko hkrati deli svoj zaslon.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Deljenje zaslona …</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Svoj zaslon delite v mrežnem pogledu.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Začasno ustavi deljenje</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Nadaljuj deljenje</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Ustavi deljenje</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Deljenje zaslona je začasno ustavljeno …</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaš zaslon je skrit v mrežnem pogledu in ni viden na glavnem zaslonu.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Zmogljivost</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavite privzeto kakovost pretakanja:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapomni si mojo izbiro in jo nastavi kot privzeto</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Deljenje zaslona ...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Ko bo odobreno, bo vaš zaslon prikazan na glavnem zaslonu</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Deljenje zaslona zavrnjeno</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderator ni odobril deljenja vašega zaslona</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Glavni zasloni</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Seja je polna</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Potrebna je posodobitev</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Prišlo je do težave</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Odstranitev iz seje</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Odstranjeni ste bili iz seje.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Prišlo je do težave</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identiteta glavnega zaslona se je spremenila</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Glavni zaslon na naslovu %1 se predstavlja drugače kot ob zadnji povezavi tega računalnika. To se zgodi, ko je bil zaslon zamenjan ali znova nameščen, lahko pa pomeni tudi, da se zanj izdaja druga naprava.

Nova identiteta: %2

Novi identiteti zaupajte le, če veste, zakaj se je spremenila.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Zaupaj novi identiteti</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Znani glavni zasloni</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Zapomnjen ni še noben glavni zaslon.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Pozabi</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Nastavitve so bile ponastavljene</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče prebrati, zato so nastavitve ponastavljene na privzete vrednosti. Poškodovana datoteka je shranjena kot %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Potreben je dostop do lokalnega omrežja</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čakanje na povabilo …</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Deli zvok</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Zagon oddaljenega upravljanja</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Upravljanje zaslona</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Oddaljeno upravljanje je ustavljeno</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Oddaljeno upravljanje je bilo ustavljeno na glavnem zaslonu. Zaslona ne morete več upravljati na daljavo.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Oddaljeno upravljanje je končano</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Nepričakovana težava je končala oddaljeno upravljanje glavnega zaslona.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Težava z oddaljenim upravljanjem</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Pri pridobivanju slike glavnega zaslona za oddaljeno upravljanje je prišlo do težave. Poskusite znova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Oddajanje na glavni zaslon</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Ogled oddajanja</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Pridruži se seji</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Vklopi način moderatorja</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Povezava ni uspela</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neomejeno število povezav še ni podprto</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Izberite svojo regijo</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Izberite svojo regijo, da se povežete s pravim strežnikom.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Združene države in preostali svet</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Samo Evropa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Prijava ni mogoča</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Pri prijavi v vaš račun je prišlo do težave. Za pomoč se obrnite na skrbnika IT.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Za prijavo so potrebna vrata %1 v tem računalniku, ki jih uporablja drug program. Zaprite ta program in poskusite znova.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Povezovanje kot:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Predogled deljene vsebine bo kmalu na voljo</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Opomba: ko nekoga povabite k deljenju, se vse, kar je dejavno na glavnem zaslonu, konča</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Prišlo je do težave</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Nekaj je šlo narobe. Poskusite znova.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 ni več na voljo. Zdaj se uporablja %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ni več na voljo.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID sestanka: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Predstavlja se videoposnetek...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Ta videoposnetek je trenutno prikazan na glavnem zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Predstavlja se spletna povezava...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ta spletna povezava je trenutno prikazana na glavnem zaslonu v prostoru</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pripravljeno za predvajanje</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Predvajanje...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ali ste prepričani, da želite počistiti vse opombe?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tega ni mogoče razveljaviti, opombe vseh udeležencev bodo odstranjene</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Delite datoteke in spletne povezave z drugimi udeleženci</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Nič še ni bilo deljeno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Bodite prvi, ki naloži datoteko ali deli povezavo...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Noben videoposnetek še ni bil deljen</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Naložite videodatoteko iz svojega računalnika...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Nobena povezava še ni bila deljena</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Delite spletno povezavo...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Nobena druga datoteka še ni bila deljena</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Bodite prvi, ki deli dokument, PDF, sliko itd...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upoštevajte, da bodo vsi deljeni elementi odstranjeni, ko se vaša seja konča.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Delite datoteko iz svojega računalnika</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Delite spletno povezavo ali spletni videoposnetek</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nalaganje videoposnetka...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nalaganje datoteke...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Napaka pri nalaganju!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nalaganje ni uspelo. Poskusite znova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nalaganje preklicano!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nalaganje preklicano. Poskusite znova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Datoteka se nalaga...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ali ste prepričani, da želite odstraniti ta videoposnetek iz deljenih elementov?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tega ni mogoče razveljaviti, element pa bo odstranjen iz deljenih elementov vseh povezanih udeležencev.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ali ste prepričani, da želite odstraniti to spletno povezavo iz deljenih elementov?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ali ste prepričani, da želite odstraniti to datoteko iz deljenih elementov?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Datoteka zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Slikovna datoteka</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvočna datoteka</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Navadna besedilna datoteka</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Datoteka PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Izberite datoteko</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Te datoteke ni mogoče deliti</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Datotek te vrste ni mogoče deliti. Izberite videoposnetek, sliko, zvočno datoteko, dokument, PDF ali datoteko zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Ta datoteka je prazna ali prevelika za deljenje. Izberite drugo datoteko.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Te datoteke ni mogoče najti ali odpreti. Izberite drugo datoteko.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Deli spletno povezavo</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL spletnega mesta</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>To ni videti kot veljavna spletna povezava. Poskusite znova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Dodaj povezavo</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Vaše datoteke trenutno ni mogoče dodati</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>V sejo se nalaga druga datoteka. Počakajte, da se nalaganje konča, in poskusite znova.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Opombe onemogočene</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Način moderatorja je omogočen. Opombe lahko dodajata le trenutni predstavitelj in glavni zaslon.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Predstavljanje onemogočeno</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Način moderatorja je omogočen. Deljene elemente je mogoče predstavljati le z glavnega zaslona.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Pogled mreže je aktiven, zato je predstavljanje tega elementa onemogočeno. Če morate predstaviti ta element, najprej zapustite pogled mreže.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Nastavitve posredniškega strežnika niso v uporabi</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Shranjenih nastavitev posredniškega strežnika ni bilo mogoče uporabiti: %1. Dokler ne bodo delovale, se aplikacija povezuje brez posredniškega strežnika. Nastavitve ostanejo shranjene; znova se preizkusijo ob spremembi omrežja, preverite pa jih lahko v razdelku Nastavitve.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>so nepopolne</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skripta za samodejno konfiguracijo ni bilo mogoče prenesti</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skripta za samodejno konfiguracijo ni bilo mogoče zagnati (vsebuje napake ali pa se je izvajal predolgo oziroma porabil preveč pomnilnika)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>posredniškega strežnika ni bilo mogoče doseči</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>posredniški strežnik zahteva uporabniško ime in geslo</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>posredniški strežnik ni sprejel uporabniškega imena in gesla</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skripta za samodejno konfiguracijo je večja od 4 MiB, zato ni bila uporabljena.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skripta za samodejno konfiguracijo je večja od 4 MiB</translation>
    </message>
</context>
</TS>
