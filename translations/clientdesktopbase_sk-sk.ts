<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Pri nastavovaní proxy pomocou skriptu automatickej konfigurácie musíte vybrať skript. Zadajte URL adresu a skúste to znova.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Chyba pri použití nastavení proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Typ chyby: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Pripája sa...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relácie</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše meno</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Pripojiť</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prihlásiť sa cez Google</translation>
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
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potrebujete pomoc?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobných údajov</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Riešenie od spoločnosti &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relácia</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Zdieľané položky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Odísť</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pero</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Guma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímka</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Túto reláciu moderuje učiteľ</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Odtiaľto môžete ovládať hlavný displej</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pozvať</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čaká sa na: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Tu sa zobrazí zdieľaná obrazovka</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Na hlavnom displeji v miestnosti sa práve zobrazuje obrazovka používateľa %1</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončiť prezentáciu</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabuľa</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Na hlavnom displeji sa zobrazuje niekoľko účastníkov</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Zvuk a video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamovanie</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Stlmiť toto zariadenie počas zdieľania obrazovky</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Keď je táto možnosť zapnutá, zvuk tohto zariadenia bude počas zdieľania obrazovky stlmený. Všetok zvuk sa bude naďalej prehrávať cez hlavný displej.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Dotykové ovládanie</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Zapnite dotykové ovládanie, aby ste mohli svoje zariadenie ovládať z hlavného displeja.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Vysoká snímková frekvencia</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Keď je táto možnosť zapnutá, toto zariadenie streamuje s vyššou snímkovou frekvenciou.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Poznámka: Aplikácia na hlavnom displeji by mala byť aktualizovaná na najnovšiu verziu.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nastaviť proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vyberte kvalitu streamovania:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Bez proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Typ proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Adresa hostiteľa</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použiť</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>K dispozícii je nová verzia</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) je teraz k dispozícii – máte nainštalovanú verziu %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Pripomenúť neskôr</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>PONUKA</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opúšťa sa relácia...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Naozaj chcete teraz opustiť túto reláciu?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Kým relácia neskončí, môžete sa k nej znova pripojiť pomocou ID relácie. Pred odchodom si stiahnite všetky zdieľané položky, ktoré potrebujete.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opustiť reláciu</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ukončiť %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Naozaj chcete opustiť túto reláciu a ukončiť %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Zdieľať moju obrazovku</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Zdieľajte svoju obrazovku</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Zobrazenie mriežky</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Zobrazte na hlavnom displeji až %1 účastníkov naraz.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Zdieľať</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odstrániť účastníka</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Naozaj chcete z relácie odstrániť používateľa %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Zobrazenie mriežky nemožno použiť, kým je aktívne vzdialené ovládanie.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Ak chcete otvoriť zobrazenie mriežky, musíte ukončiť ovládanie hlavného displeja.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastaviť</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videá</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatné</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahráva sa...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Zdieľať súbor</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Zdieľať odkaz</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Zdieľať médiá</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotky a videá</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovať</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Skúsiť znova</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archív</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Stiahnuté: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Dostali ste pozvánku na prezentovanie</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Niekto vás pozval, aby ste zdieľali svoju obrazovku na hlavnom displeji v miestnosti relácie.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Čo chcete urobiť?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Dostali ste pozvánku na zdieľanie</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Niekto vás pozval, aby ste zdieľali svoju obrazovku na hlavnom displeji.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Vaša obrazovka sa zobrazuje v mriežke na hlavnom displeji</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastaviť</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovať</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rýchlejší a stabilnejší výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kvalita streamovania je nastavená na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyššia kvalita, môže znížiť výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kvalita streamovania je nastavená na 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Vaša obrazovka sa zobrazuje na hlavnom displeji v miestnosti</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderátor neschválil vašu obrazovku</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Zdieľajte svoju obrazovku na hlavný displej</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teraz nie</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Zdieľajte svoju obrazovku do mriežky na hlavnom displeji</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Spustiť prezentáciu</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Ak sa chcete pripojiť k inej relácii, zastavte vysielanie</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Ak chcete opustiť reláciu, zastavte vysielanie</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Prestali ste prezentovať</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Zmeniť jazyk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jazyk aplikácie sa nastaví na %1. Túto zmenu potvrďte tlačidlom Použiť.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Výber jazyka:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Relácia dosiahla maximálny počet účastníkov.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Hlavný displej nepodporuje prihlásenie učiteľa.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Vaše prihlásenie sa nepodarilo potvrdiť. Prihláste sa znova.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Prihlásenie zamietnuté</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Váš účet nemá povolenie moderovať túto reláciu.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problém s pripojením</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Pripojenie k hlavnému displeju sa prerušilo.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Vyskytla sa neočakávaná chyba. Skúste to znova.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Režim moderátora je zapnutý</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potrebujeme vaše povolenie</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Ak chcete povoliť snímanie obrazovky, prejdite do nastavení – zabezpečenie a súkromie...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumiem</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Povoľte prístup k miestnej sieti, aby bolo možné nájsť displeje v okolí.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderátor vás čoskoro vpustí</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, čo chcete zdieľať</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Okno (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Vaša obrazovka sa bude vysielať na hlavný displej.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostupné displeje</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Počet nájdených displejov v okolí: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Počet nájdených displejov v okolí: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Pripojiť sa</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Zobrazte na hlavnom displeji až %1 účastníkov.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Režim moderátora umožňuje schvaľovať, čo sa zobrazuje na hlavnom displeji.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Ak chcete používať režim moderátora, aktualizujte hlavný displej.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Ak chcete moderovať túto reláciu, aktualizujte hlavný displej.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Tento displej zatiaľ nepodporuje neobmedzený počet pripojení.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Schváliť</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Zamietnuť</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čaká sa na schválenie</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Pripojte sa k relácii a zdieľajte svoju obrazovku.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ovládajte svoju reláciu</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Pozývajte účastníkov na zdieľanie a prevezmite kontrolu nad svojou reláciou</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>napr. Jana Nováková</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prihlásiť sa ako učiteľ</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Zadajte ID zobrazené na hlavnom displeji</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Zadajte meno, môže byť akékoľvek</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Práve nikto neprezentuje</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vydržte alebo prezentujte ako prvý...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pozvať účastníka</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Prezentuje sa obrazovka...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vy)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Zobrazenie mriežky je zapnuté</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Automaticky zistiť nastavenia</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Použiť skript automatickej konfigurácie</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nastaviť proxy manuálne</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL adresa skriptu</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Ak proxy vyžaduje heslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Používateľské meno</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Neúplné parametre proxy</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Pri manuálnom nastavení proxy sú polia „Adresa hostiteľa“ a „Port“ povinné. Zadajte údaje proxy a skúste to znova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Pri manuálnom nastavení proxy nezabudnite zadať používateľské meno a heslo. Skontrolujte údaje a skúste to znova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy server bol úspešne nastavený.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Chcete ju stiahnuť teraz?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Malo by to trvať len chvíľu...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Stiahnuť aktualizáciu</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Sťahuje sa aktualizácia...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Táto aktualizácia je povinná: klienta nemožno používať, kým nebude nainštalovaná.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Aktualizácia bola stiahnutá a overená.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Nainštalovať aktualizáciu</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Aktualizáciu sa nepodarilo stiahnuť</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>K dispozícii je aktualizácia</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Pre klienta solitra %1 je k dispozícii aktualizácia. Najnovšiu verziu získate na adrese %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Práve prezentuje niekto iný. Ak chcete prevziať kontrolu a zdieľať svoju obrazovku na hlavný displej v miestnosti, kliknite na „Stať sa prezentujúcim“.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Stať sa prezentujúcim</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ukončiť zobrazenie mriežky</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Pridané do mriežky</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Poznámka: Keď niekoho pozvete na zdieľanie, všetko, čo je aktívne na hlavnom displeji, sa ukončí.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pozvite účastníka, aby zdieľal svoju obrazovku.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potvrďte pripojenie</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Skôr ako budete môcť túto reláciu ovládať, musíte potvrdiť pripojenie na hlavnom displeji.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavte sa ako moderátor</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Ak chcete túto reláciu ovládať, nastavte sa na hlavnom displeji ako moderátor.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Áno, odstrániť</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ukončením zobrazenia mriežky zastavíte všetkých účastníkov, ktorí práve zdieľajú obrazovku. Naozaj chcete zobrazenie ukončiť a vrátiť sa na úvodnú obrazovku hlavného displeja? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Áno, ukončiť</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zastaviť vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Ukončiť ovládanie</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Pridať</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Obrazovku môže zdieľať viacero účastníkov súčasne.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Zdieľanie obrazovky…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Zdieľate svoju obrazovku v zobrazení mriežky.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pozastaviť zdieľanie</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Obnoviť zdieľanie</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Zastaviť zdieľanie</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Zdieľanie obrazovky pozastavené…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaša obrazovka je v zobrazení mriežky skrytá a na hlavnom displeji ju nikto neuvidí.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavte predvolenú kvalitu streamovania:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamätať voľbu a nastaviť ako predvolenú</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Zdieľa sa obrazovka...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po schválení sa vaša obrazovka zobrazí na hlavnom displeji</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Zdieľanie obrazovky zamietnuté</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderátor neschválil zdieľanie vašej obrazovky</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hlavné displeje</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Relácia je plná</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Vyžaduje sa aktualizácia</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Vyskytol sa problém</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Odstránenie z relácie</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Z relácie vás odstránili.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Vyskytol sa problém</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identita hlavného displeja sa zmenila</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Hlavný displej na adrese %1 sa identifikuje inak ako pri poslednom pripojení tohto počítača. Stáva sa to, keď bol displej vymenený alebo preinštalovaný, ale môže to tiež znamenať, že sa zaň vydáva iné zariadenie.

Nová identita: %2

Novej identite dôverujte, iba ak viete, prečo sa zmenila.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Dôverovať novej identite</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Známe hlavné displeje</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Zatiaľ nie je uložený žiadny hlavný displej.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zabudnúť</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Nastavenia boli obnovené na predvolené</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Súbor nastavení sa nepodarilo prečítať, preto sa použijú predvolené nastavenia. Poškodený súbor bol uchovaný ako %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Vyžaduje sa prístup k miestnej sieti</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čaká sa na pozvanie…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Zdieľať zvuk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Spúšťa sa vzdialené ovládanie</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ovládanie obrazovky</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Vzdialené ovládanie zastavené</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Vzdialené ovládanie bolo na hlavnom displeji zastavené. Obrazovku už nemôžete ovládať na diaľku.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Vzdialené ovládanie ukončené</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Neočakávaný problém ukončil vzdialené ovládanie hlavného displeja.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problém so vzdialeným ovládaním</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Pri načítaní obrazovky hlavného displeja pre vzdialené ovládanie sa vyskytol problém. Skúste to znova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Vysielanie na hlavný displej</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Zobraziť vysielanie</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Pripojiť sa k relácii</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Zapnúť režim moderátora</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nepodarilo sa pripojiť</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neobmedzený počet pripojení zatiaľ nie je podporovaný</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vyberte svoj región</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vyberte svoj región, aby ste sa pripojili k správnemu serveru.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Spojené štáty a zvyšok sveta</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Iba Európa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nedá sa prihlásiť</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Pri prihlasovaní do vášho účtu sa vyskytol problém. Požiadajte o pomoc správcu IT.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Prihlásenie vyžaduje port %1 na tomto počítači, ktorý používa iný program. Zatvorte tento program a skúste to znova.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Pripája sa ako:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Ukážka zdieľaného obsahu bude čoskoro k dispozícii</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Poznámka: Keď niekoho pozvete na zdieľanie, všetko, čo je aktívne na hlavnom displeji, sa ukončí</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Vyskytol sa problém</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Niečo sa pokazilo. Skúste to znova.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 už nie je k dispozícii. Teraz sa používa %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 už nie je k dispozícii.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID stretnutia: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentuje sa video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Toto video sa práve zobrazuje na hlavnej obrazovke v miestnosti</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentuje sa webový odkaz...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tento webový odkaz sa práve zobrazuje na hlavnej obrazovke v miestnosti</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pripravené na prehratie</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Prehráva sa...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Naozaj chcete vymazať všetky poznámky?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Túto akciu nie je možné vrátiť späť, poznámky všetkých účastníkov budú odstránené</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Zdieľajte súbory a webové odkazy s ostatnými účastníkmi</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Zatiaľ sa nič nezdieľalo</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Nahrajte ako prvý súbor alebo zdieľajte odkaz...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne videá</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Nahrajte videosúbor zo svojho počítača...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne odkazy</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Zdieľajte webový odkaz...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Zatiaľ sa nezdieľali žiadne ďalšie súbory</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Zdieľajte ako prvý dokument, PDF, obrázok atď...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upozorňujeme, že po skončení relácie budú všetky zdieľané položky odstránené.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Zdieľajte súbor zo svojho počítača</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Zdieľajte webový odkaz alebo webové video</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nahráva sa video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nahráva sa súbor...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Chyba nahrávania!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nahrávanie zlyhalo. Skúste to znova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nahrávanie zrušené!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nahrávanie zrušené. Skúste to znova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Súbor sa nahráva...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Naozaj chcete odstrániť toto video zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Túto akciu nie je možné vrátiť späť a položka bude odstránená zo zdieľaných položiek všetkých pripojených účastníkov.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Naozaj chcete odstrániť tento webový odkaz zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Naozaj chcete odstrániť tento súbor zo zdieľaných položiek?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Súbor zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Obrázkový súbor</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvukový súbor</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Obyčajný textový súbor</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Súbor PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vyberte súbor</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Tento súbor nie je možné zdieľať</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Súbory tohto typu nie je možné zdieľať. Vyberte video, obrázok, zvukový súbor, dokument, PDF alebo súbor zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Tento súbor je prázdny alebo príliš veľký na zdieľanie. Vyberte iný súbor.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Tento súbor sa nedá nájsť ani otvoriť. Vyberte iný súbor.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Zdieľať webový odkaz</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL webovej lokality</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Toto nevyzerá ako platný webový odkaz. Skúste to znova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Pridať odkaz</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Váš súbor teraz nie je možné pridať</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do relácie sa práve nahráva iný súbor. Počkajte na dokončenie nahrávania a skúste to znova.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Poznámky vypnuté</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Režim moderátora je zapnutý. Poznámky môže pridávať len aktuálny prezentujúci a hlavná obrazovka.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentovanie vypnuté</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Režim moderátora je zapnutý. Zdieľané položky možno prezentovať len z hlavnej obrazovky.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Je aktívne zobrazenie mriežky, preto je prezentovanie tejto položky vypnuté. Ak chcete túto položku prezentovať, najprv ukončite zobrazenie mriežky.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Nastavenia proxy sa nepoužívajú</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Uložené nastavenia proxy sa nepodarilo použiť: %1. Kým nebudú fungovať, aplikácia sa pripája bez proxy. Nastavenia zostávajú uložené; pri zmene siete sa vyskúšajú znova a môžete ich skontrolovať v časti Nastavenia.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>sú neúplné</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skript automatickej konfigurácie sa nepodarilo stiahnuť</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skript automatickej konfigurácie sa nepodarilo spustiť (obsahuje chyby alebo trval príliš dlho či spotreboval príliš veľa pamäte)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>k proxy sa nepodarilo pripojiť</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxy vyžaduje používateľské meno a heslo</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxy neprijala používateľské meno a heslo</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skript automatickej konfigurácie je väčší ako 4 MiB, preto nebol použitý.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skript automatickej konfigurácie je väčší ako 4 MiB</translation>
    </message>
</context>
</TS>
