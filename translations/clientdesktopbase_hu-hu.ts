<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Ha automatikus konfigurációs parancsfájllal állít be proxyt, ki kell választania egy parancsfájlt. Adjon meg egy URL-címet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Hiba a proxybeállítások alkalmazásakor</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Hiba típusa: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Munkamenet-azonosító</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Az Ön neve</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Bejelentkezés Google-fiókkal</translation>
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
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Segítségre van szüksége?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Az &lt;b&gt;Orbano&lt;/b&gt; megoldása</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Munkamenet</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Megosztott elemek</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Toll</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radír</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Rögzítés</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Egy tanár moderálja ezt a munkamenetet</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Innen vezérelheti a fő kijelzőt</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Meghívás</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Várakozás: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>A megosztott képernyő itt jelenik meg</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>%1 képernyője látható most a terem fő kijelzőjén</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Előadás befejezése</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Több résztvevő látható a fő kijelzőn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Hang és videó</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamelés</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Az eszköz némítása képernyőmegosztás közben</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Ha engedélyezi, az eszköz hangja el lesz némítva képernyőmegosztás közben. A hang továbbra is szól a fő kijelzőn keresztül.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Touchback-vezérlés</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Engedélyezze a touchback funkciót, hogy a fő kijelzőről vezérelhesse az eszközét.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Magas képkockasebesség</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Ha engedélyezi, az eszköz magasabb képkockasebességgel streamel.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Megjegyzés: A fő kijelzőn futó alkalmazást érdemes a legújabb verzióra frissíteni.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Streamelési minőség kiválasztása:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nincs proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Proxy típusa</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Gazdagép címe</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmaz</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Elérhető a(z) %1 %2 (%3 %4) – Önnél a(z) %5 (%3 %4) verzió van telepítve.</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Emlékeztessen később</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Kurzor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÜ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Kilépés a munkamenetből...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Biztosan most szeretné elhagyni ezt a munkamenetet?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>A munkamenet végéig a munkamenet-azonosítóval újra csatlakozhat. Kilépés előtt töltse le a szükséges megosztott elemeket.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Kilépés a munkamenetből</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>%1 bezárása</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Biztosan elhagyja ezt a munkamenetet, és bezárja a(z) %1 alkalmazást?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 éppen előad</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Saját képernyő megosztása</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Ossza meg a képernyőjét</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Résztvevők</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Rácsnézet</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Legfeljebb %1 résztvevő egyidejű megjelenítése a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Résztvevő eltávolítása</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Biztosan eltávolítja a(z) %1 nevű résztvevőt a munkamenetből?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>A rácsnézet nem használható, amíg a távvezérlés aktív.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>A rácsnézet megnyitásához be kell fejeznie a fő kijelző vezérlését.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Hivatkozások</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Feltöltés...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Fájl megosztása</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Hivatkozás megosztása</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Média megosztása</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fényképek és videók</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Bemutatás</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Újrapróbálkozás</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentum</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 letöltve</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Meghívták előadásra</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Valaki meghívta, hogy ossza meg a képernyőjét a munkamenet termének fő kijelzőjén.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Mit szeretne tenni?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Meghívták megosztásra</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Valaki meghívta, hogy ossza meg a képernyőjét a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>A képernyője a fő kijelző rácsában látható</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szüneteltetés</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gyorsabb, stabilabb működés&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>A streamelési minőség 720p-re van állítva</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Jobb minőség, lassíthatja a működést&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>A streamelési minőség 1080p-re van állítva</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>A képernyője a terem fő kijelzőjén látható</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>A moderátor nem hagyta jóvá a képernyőjét</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Ossza meg a képernyőjét a fő kijelzőn</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Most nem</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Ossza meg a képernyőjét a fő kijelző rácsában</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Előadás indítása</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Másik munkamenethez való csatlakozáshoz állítsa le a közvetítést</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>A munkamenet elhagyásához állítsa le a közvetítést</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Befejezte az előadást</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Nyelv módosítása (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Az alkalmazás nyelve a következő lesz: %1. A módosítás megerősítéséhez kattintson az Alkalmaz gombra.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Nyelv kiválasztása:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>A munkamenet elérte a résztvevők maximális számát.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>A fő kijelző nem támogatja a tanári bejelentkezést.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>A bejelentkezését nem sikerült megerősíteni. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Bejelentkezés elutasítva</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>A fiókja nem jogosult a munkamenet moderálására.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Kapcsolódási probléma</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Megszakadt a kapcsolat a fő kijelzővel.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Váratlan hiba történt. Próbálja újra.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderátor mód bekapcsolva</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Szükségünk van az engedélyére</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>A képernyőrögzítési engedély megadásához nyissa meg a Beállítások - Biztonság és adatvédelem lehetőséget ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Rendben, értem</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Engedélyezze a helyi hálózat elérését a közeli kijelzők megtalálásához.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>A moderátor hamarosan beengedi</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Válassza ki, mit szeretne megosztani</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Ablakok (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>A képernyője a fő kijelzőre lesz közvetítve.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Elérhető kijelzők</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>&lt;b&gt;1&lt;/b&gt; kijelzőt találtunk a közelben</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; kijelzőt találtunk a közelben</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Legfeljebb %1 résztvevő megjelenítése a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderátor módban Ön hagyja jóvá, mi jelenjen meg a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>A moderátor mód használatához frissítse a fő kijelzőt.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>A munkamenet moderálásához frissítse a fő kijelzőt.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Ez a kijelző még nem támogatja a korlátlan számú kapcsolatot.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Jóváhagyás</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Elutasítás</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Jóváhagyásra vár</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Csatlakozzon a munkamenethez a képernyője megosztásához.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Vezérelje a munkamenetét</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Hívjon meg résztvevőket megosztásra, és vegye át a munkamenet irányítását</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>pl. Kiss Anna</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Bejelentkezés tanárként</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Adja meg a fő kijelzőn látható azonosítót</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Adjon meg egy nevet, bármi lehet</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Jelenleg senki sem ad elő</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Várjon egy kicsit, vagy legyen Ön az első előadó...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Résztvevő meghívása</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Képernyő bemutatása...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(Ön)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>A rácsnézet be van kapcsolva</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Beállítások automatikus észlelése</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Automatikus konfigurációs parancsfájl használata</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Proxy kézi beállítása</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Parancsfájl URL-címe</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Ha a proxy jelszót kér:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Hiányos proxyadatok</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>A proxy kézi beállításakor a ‘Gazdagép címe’ és a ‘Port’ mező kitöltése kötelező. Adja meg a proxy adatait, és próbálja újra.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>A proxy kézi beállításakor győződjön meg arról, hogy megadta a felhasználónevet és a jelszót. Ellenőrizze az adatokat, és próbálja újra.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sikeres művelet</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>A proxy beállítása sikerült.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Szeretné most letölteni?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Ez csak egy percet vesz igénybe...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Frissítés letöltése</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Frissítés letöltése...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Ez a frissítés kötelező: a kliens a telepítéséig nem használható.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>A frissítés letöltése és ellenőrzése megtörtént.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Frissítés telepítése</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>A frissítést nem sikerült letölteni</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Frissítés érhető el a(z) %1 solitra klienshez. A legújabb verzió letöltéséhez látogasson el ide: %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Jelenleg valaki más ad elő. Ha át szeretné venni az irányítást, és meg szeretné osztani a képernyőjét a tárgyaló fő kijelzőjén, kattintson az ‘Előadóvá válás’ gombra.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Előadóvá válás</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Kilépés a rácsnézetből</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Hozzáadva a rácshoz</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Megjegyzés: Ha valakit megosztásra hív meg, a fő kijelzőn éppen aktív tartalom leáll.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Hívjon meg egy résztvevőt, hogy ossza meg a képernyőjét.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Erősítse meg a kapcsolatot</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>A munkamenet vezérléséhez előbb meg kell erősítenie a kapcsolatot a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Állítsa be magát moderátornak</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>A munkamenet vezérléséhez állítsa be magát moderátornak a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Igen, eltávolítás</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>A rácsnézetből való kilépés leállítja az összes résztvevő képernyőmegosztását. Biztosan kilép, és visszatér a fő kijelző kezdőképernyőjére? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Igen, kilépés</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Távvezérlés leállítása</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Vezérlés leállítása</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Hozzáadás</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Egyszerre több résztvevő is megoszthatja a képernyőjét.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Képernyőmegosztás…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>A képernyőjét rácsnézetben osztja meg.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Megosztás szüneteltetése</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Megosztás folytatása</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Megosztás leállítása</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Képernyőmegosztás szüneteltetve…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>A képernyője el van rejtve a rácsnézetben, és nem látható a fő kijelzőn.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Állítsa be az alapértelmezett streamelési minőséget:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Választás megjegyzése és beállítása alapértelmezettként</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>A képernyő megosztása folyamatban...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Jóváhagyás után a képernyője megjelenik a fő kijelzőn</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Képernyőmegosztás elutasítva</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>A moderátor nem hagyta jóvá a képernyőmegosztását</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Fő kijelzők</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>A munkamenet megtelt</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Probléma merült fel</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Eltávolítva a munkamenetből</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Eltávolították a munkamenetből.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Probléma történt</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Megváltozott a fő kijelző identitása</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>A(z) %1 címen lévő fő kijelző másként azonosítja magát, mint amikor ez a számítógép legutóbb csatlakozott hozzá. Ez akkor fordul elő, ha a kijelzőt kicserélték vagy újratelepítették, de azt is jelentheti, hogy egy másik eszköz adja ki magát ennek a kijelzőnek.

Új identitás: %2

Csak akkor bízzon meg az új identitásban, ha tudja, miért változott meg.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Megbízom az új identitásban</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Ismert fő kijelzők</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Még nincs megjegyzett fő kijelző.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Elfelejtés</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>A beállítások alaphelyzetbe álltak</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>A beállításfájlt nem sikerült beolvasni, ezért a beállítások az alapértékekkel indulnak. A sérült fájl a következő néven megmaradt: %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Helyi hálózati hozzáférés szükséges</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Várakozás meghívásra…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Hang megosztása</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Távvezérlés indítása</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Képernyő vezérlése</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>Azonosító: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>A távvezérlés leállt</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>A távvezérlést leállították a fő kijelzőn. Már nem vezérelheti távolról a képernyőt.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>A távvezérlés véget ért</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Egy váratlan probléma miatt véget ért a fő kijelző távvezérlése.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Távvezérlési probléma</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Hiba történt a fő kijelző képének lekérésekor a távvezérléshez. Próbálja újra.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>A fő kijelző közvetítése</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Közvetítés megtekintése</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Csatlakozás a munkamenethez</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Moderátor mód engedélyezése</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nem sikerült csatlakozni</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>A korlátlan számú kapcsolat még nem támogatott</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Válassza ki a régióját</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Válassza ki a régióját, hogy a megfelelő kiszolgálóhoz csatlakozzon.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Egyesült Államok és a világ többi része</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Csak Európa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nem sikerült bejelentkezni</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Probléma történt a fiókjába való bejelentkezéskor. Segítségért forduljon a rendszergazdához.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>A bejelentkezéshez szükség van ezen a számítógépen a következő portra: %1, de azt egy másik program használja. Zárja be azt a programot, és próbálja újra.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Csatlakozás a következőként:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>A megosztott tartalom előnézete hamarosan elérhető lesz</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Megjegyzés: Ha valakit megosztásra hív meg, a fő kijelzőn éppen aktív tartalom leáll</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Probléma merült fel</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Valami hiba történt. Próbálja újra.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 már nem érhető el. Most ezt használja: %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 már nem érhető el.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Értekezlet-azonosító: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Videó bemutatása folyamatban...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Ez a videó jelenleg a terem fő kijelzőjén látható</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Webhivatkozás bemutatása folyamatban...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ez a webhivatkozás jelenleg a terem fő kijelzőjén látható</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Lejátszásra kész</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Lejátszás...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Biztosan törli az összes jegyzetet?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Ez nem vonható vissza, az összes résztvevő jegyzetei törlődnek</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Fájlok és webhivatkozások megosztása a többi résztvevővel</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Még semmit sem osztottak meg</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Töltsön fel elsőként egy fájlt, vagy osszon meg egy hivatkozást...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Még nem osztottak meg videót</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Töltsön fel egy videofájlt a számítógépéről...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Még nem osztottak meg hivatkozást</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Osszon meg egy webhivatkozást...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Még nem osztottak meg más fájlt</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Osszon meg elsőként egy dokumentumot, PDF-et, képet stb...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Felhívjuk figyelmét, hogy a munkamenet végén az összes megosztott elem törlődik.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Fájl megosztása a számítógépéről</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Webhivatkozás vagy webes videó megosztása</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Videó feltöltése...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Fájl feltöltése...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Feltöltési hiba!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>A feltöltés sikertelen. Próbálja újra</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Feltöltés megszakítva!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Feltöltés megszakítva. Próbálja újra</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Fájl feltöltése folyamatban...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Biztosan eltávolítja ezt a videót a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Ez nem vonható vissza, és az elem minden csatlakozott résztvevő megosztott elemei közül törlődik.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Biztosan eltávolítja ezt a webhivatkozást a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Biztosan eltávolítja ezt a fájlt a megosztott elemek közül?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip-fájl</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Képfájl</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Hangfájl</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Egyszerű szövegfájl</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF-fájl</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Válasszon fájlt</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Ez a fájl nem osztható meg</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Ilyen típusú fájlok nem oszthatók meg. Válasszon videót, képet, hangfájlt, dokumentumot, PDF-et vagy zip-fájlt.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Ez a fájl üres vagy túl nagy a megosztáshoz. Válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Ez a fájl nem található vagy nem nyitható meg. Válasszon másik fájlt.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Webhivatkozás megosztása</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Webhely URL-címe</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Ez nem tűnik érvényes webhivatkozásnak. Próbálja újra</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Hivatkozás hozzáadása</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>A fájl most nem adható hozzá</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Egy másik fájl feltöltése folyik a munkamenetbe. Várja meg, amíg a feltöltés befejeződik, majd próbálja újra.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Jegyzetek letiltva</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>A moderátor mód be van kapcsolva. Jegyzeteket csak az aktuális előadó és a fő kijelző adhat hozzá.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Bemutatás letiltva</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>A moderátor mód be van kapcsolva. A megosztott elemek csak a fő kijelzőről mutathatók be.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>A rácsnézet aktív, ezért ennek az elemnek a bemutatása le van tiltva. Ha be kell mutatnia ezt az elemet, előbb lépjen ki a rácsnézetből.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>A proxybeállítások nincsenek használatban</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>A mentett proxybeállításokat nem sikerült használni: %1. Amíg nem működnek, az alkalmazás proxy nélkül csatlakozik. A beállítások megmaradnak; hálózatváltáskor az alkalmazás újra megpróbálja őket, és a Beállítások között ellenőrizhetők.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>hiányosak</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>az automatikus konfigurációs parancsfájlt nem sikerült letölteni</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>az automatikus konfigurációs parancsfájlt nem sikerült futtatni (hibás, vagy túl sokáig futott, illetve túl sok memóriát használt)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>a proxy nem érhető el</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>a proxy felhasználónevet és jelszót kér</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>a proxy nem fogadta el a felhasználónevet és a jelszót</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Az automatikus konfigurációs parancsfájl nagyobb 4 MiB-nál, ezért nem lett használva.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>az automatikus konfigurációs parancsfájl nagyobb 4 MiB-nál</translation>
    </message>
</context>
</TS>
