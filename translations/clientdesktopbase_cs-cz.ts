<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Při nastavování proxy pomocí skriptu automatické konfigurace musíte vybrat skript. Zadejte adresu URL a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Chyba při použití nastavení proxy</translation>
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
        <translation>Připojování...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID relace</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Vaše jméno</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Přihlásit se přes Google</translation>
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
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Potřebujete pomoc?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Řešení od společnosti &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Relace</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Sdílené položky</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Odejít</translation>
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
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Tuto relaci moderuje učitel</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Odsud můžete ovládat hlavní displej</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pozvat</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Vzdálené ovládání</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Čeká se na: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Zde se zobrazí sdílená obrazovka</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Na hlavním displeji v místnosti se právě zobrazuje obrazovka uživatele %1</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Ukončit prezentaci</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tabule</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Na hlavním displeji se zobrazuje několik účastníků</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Zvuk a video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streamování</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Ztlumit toto zařízení během sdílení obrazovky</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Když je tato možnost zapnutá, zvuk tohoto zařízení bude během sdílení obrazovky ztlumen. Veškerý zvuk se bude i nadále přehrávat přes hlavní displej.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Dotykové ovládání</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Zapněte dotykové ovládání, abyste mohli své zařízení ovládat z hlavního displeje.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Vysoká snímková frekvence</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Když je tato možnost zapnutá, toto zařízení streamuje s vyšší snímkovou frekvencí.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Poznámka: Aplikace na hlavním displeji by měla být aktualizována na nejnovější verzi.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Nastavit proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Vyberte kvalitu streamování:</translation>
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
        <translation>Adresa hostitele</translation>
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
        <translation>Použít</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Je k dispozici nová verze</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) je nyní k dispozici – máte nainstalovanou verzi %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Připomenout později</translation>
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
        <translation>NABÍDKA</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Opouštění relace...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Opravdu chcete nyní tuto relaci opustit?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Dokud relace neskončí, můžete se k ní znovu připojit pomocí ID relace. Před odchodem si stáhněte všechny sdílené položky, které potřebujete.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Opustit relaci</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ukončit %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Opravdu chcete opustit tuto relaci a ukončit %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezentuje</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Sdílet moji obrazovku</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Sdílejte svou obrazovku</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Účastníci</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Zobrazení mřížky</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Zobrazte na hlavním displeji až %1 účastníků najednou.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Odebrat účastníka</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Opravdu chcete z relace odebrat uživatele %1?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Zobrazení mřížky nelze použít, když je aktivní vzdálené ovládání.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Chcete-li otevřít zobrazení mřížky, musíte ukončit ovládání hlavního displeje.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Odkazy</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Ostatní</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Nahrávání...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Sdílet soubor</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Sdílet odkaz</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Sdílet média</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotky a videa</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentovat</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Zkusit znovu</translation>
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
        <translation>Obrázek</translation>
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
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>Staženo: %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Byli jste pozváni k prezentaci</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Někdo vás pozval, abyste sdíleli svou obrazovku na hlavním displeji v místnosti relace.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Co chcete udělat?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Byli jste pozváni ke sdílení</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Někdo vás pozval, abyste sdíleli svou obrazovku na hlavním displeji.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Vaše obrazovka se zobrazuje v mřížce na hlavním displeji</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rychlejší a stabilnější výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Kvalita streamování je nastavena na 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vyšší kvalita, může snížit výkon&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Kvalita streamování je nastavena na 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Vaše obrazovka se zobrazuje na hlavním displeji v místnosti</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderátor vaši obrazovku neschválil</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Sdílejte svou obrazovku na hlavní displej</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Teď ne</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Sdílejte svou obrazovku do mřížky na hlavním displeji</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Zahájit prezentaci</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Chcete-li se připojit k jiné relaci, zastavte vysílání</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Chcete-li opustit relaci, zastavte vysílání</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Přestali jste prezentovat</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Změnit jazyk (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Jazyk aplikace bude nastaven na %1. Tuto změnu potvrďte tlačítkem Použít.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Výběr jazyka:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Relace dosáhla maximálního počtu účastníků.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Hlavní displej nepodporuje přihlášení učitele.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Vaše přihlášení nelze potvrdit. Přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Přihlášení zamítnuto</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Váš účet nemá oprávnění moderovat tuto relaci.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problém s připojením</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Připojení k hlavnímu displeji bylo ztraceno.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Došlo k neočekávané chybě. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Režim moderátora je zapnutý</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Potřebujeme vaše oprávnění</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Chcete-li povolit záznam obrazovky, přejděte do nastavení – zabezpečení a soukromí...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, rozumím</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Povolte přístup k místní síti, aby bylo možné najít displeje v okolí.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderátor vás brzy vpustí</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Vyberte, co chcete sdílet</translation>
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
        <translation>Vaše obrazovka bude vysílána na hlavní displej.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Dostupné displeje</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Počet nalezených displejů v okolí: &lt;b&gt;1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Počet nalezených displejů v okolí: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Připojit se</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Zobrazte na hlavním displeji až %1 účastníků.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Režim moderátora umožňuje schvalovat, co se zobrazuje na hlavním displeji.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Chcete-li používat režim moderátora, aktualizujte hlavní displej.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Chcete-li moderovat tuto relaci, aktualizujte hlavní displej.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Tento displej zatím nepodporuje neomezený počet připojení.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Schválit</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Zamítnout</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Čeká se na schválení</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Připojte se k relaci a sdílejte svou obrazovku.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Ovládejte svou relaci</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Zvěte účastníky ke sdílení a převezměte kontrolu nad svou relací</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>např. Jana Nováková</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Přihlásit se jako učitel</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Zadejte ID zobrazené na hlavním displeji</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Zadejte prosím jméno, může být jakékoli</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Právě nikdo neprezentuje</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Vydržte, nebo prezentujte jako první...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pozvat účastníka</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Prezentuje se obrazovka...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vy)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Zobrazení mřížky je zapnuté</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Automaticky rozpoznat nastavení</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Použít skript automatické konfigurace</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nastavit proxy ručně</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Adresa URL skriptu</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Pokud proxy vyžaduje heslo:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Neúplné parametry proxy</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Při ručním nastavení proxy jsou pole „Adresa hostitele“ a „Port“ povinná. Zadejte údaje proxy a zkuste to znovu.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Při ručním nastavení proxy nezapomeňte zadat uživatelské jméno a heslo. Zkontrolujte údaje a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy server byl úspěšně nastaven.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Chcete ji stáhnout nyní?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Mělo by to trvat jen chvilku...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Stáhnout aktualizaci</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Stahování aktualizace...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Tato aktualizace je povinná: klienta nelze používat, dokud nebude nainstalována.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Aktualizace byla stažena a ověřena.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Nainstalovat aktualizaci</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Aktualizaci nelze stáhnout</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Je k dispozici aktualizace</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Pro klienta solitra %1 je k dispozici aktualizace. Nejnovější verzi získáte na adrese %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Právě prezentuje někdo jiný. Pokud chcete převzít kontrolu a sdílet svou obrazovku na hlavní displej v místnosti, klikněte na „Stát se prezentujícím“.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Stát se prezentujícím</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ukončit zobrazení mřížky</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Přidáno do mřížky</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Poznámka: Když někoho pozvete ke sdílení, vše, co je aktivní na hlavním displeji, bude ukončeno.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pozvěte účastníka, aby sdílel svou obrazovku.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Potvrďte připojení</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Než budete moci tuto relaci ovládat, musíte potvrdit připojení na hlavním displeji.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nastavte se jako moderátor</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Chcete-li tuto relaci ovládat, nastavte se na hlavním displeji jako moderátor.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Ano, odebrat</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ukončením zobrazení mřížky zastavíte všechny účastníky, kteří právě sdílejí obrazovku. Opravdu chcete zobrazení ukončit a vrátit se na úvodní obrazovku hlavního displeje? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Ano, ukončit</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Zastavit vzdálené ovládání</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Ukončit ovládání</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Přidat</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Obrazovku může sdílet několik účastníků současně.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Sdílení obrazovky…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Sdílíte svou obrazovku v zobrazení mřížky.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pozastavit sdílení</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Obnovit sdílení</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Zastavit sdílení</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Sdílení obrazovky pozastaveno…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Vaše obrazovka je v zobrazení mřížky skrytá a na hlavním displeji ji nikdo neuvidí.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nastavte výchozí kvalitu streamování:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Zapamatovat volbu a nastavit jako výchozí</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Sdílení obrazovky...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Po schválení se vaše obrazovka zobrazí na hlavním displeji</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Sdílení obrazovky zamítnuto</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderátor neschválil sdílení vaší obrazovky</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Hlavní displeje</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Relace je plná</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Je vyžadována aktualizace</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Došlo k problému</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Odebráno z relace</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Byli jste odebráni z relace.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Vyskytl se problém</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identita hlavního displeje se změnila</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Hlavní displej na adrese %1 se identifikuje jinak než při posledním připojení tohoto počítače. To se stává, když byl displej vyměněn nebo přeinstalován, ale může to také znamenat, že se za něj vydává jiné zařízení.

Nová identita: %2

Nové identitě důvěřujte, jen pokud víte, proč se změnila.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Důvěřovat nové identitě</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Známé hlavní displeje</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Zatím není uložen žádný hlavní displej.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Zapomenout</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Nastavení bylo resetováno</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Soubor nastavení nelze přečíst, proto se použije výchozí nastavení. Poškozený soubor byl uchován jako %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Je vyžadován přístup k místní síti</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Čeká se na pozvání…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Sdílet zvuk</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Spouštění vzdáleného ovládání</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Ovládání obrazovky</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Vzdálené ovládání zastaveno</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Vzdálené ovládání bylo na hlavním displeji zastaveno. Obrazovku již nemůžete ovládat na dálku.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Vzdálené ovládání ukončeno</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Neočekávaný problém ukončil vzdálené ovládání hlavního displeje.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problém se vzdáleným ovládáním</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Při načítání obrazovky hlavního displeje pro vzdálené ovládání došlo k problému. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Vysílání na hlavní displej</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Zobrazit vysílání</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Připojit se k relaci</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Zapnout režim moderátora</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neomezený počet připojení zatím není podporován</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Vyberte svůj region</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Vyberte svůj region, abyste se připojili ke správnému serveru.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Spojené státy a zbytek světa</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Pouze Evropa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nelze se přihlásit</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Při přihlašování k vašemu účtu došlo k problému. Požádejte o pomoc správce IT.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Přihlášení vyžaduje port %1 na tomto počítači, který používá jiný program. Zavřete tento program a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Připojování jako:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Náhled sdíleného obsahu bude brzy k dispozici</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Poznámka: Když někoho pozvete ke sdílení, vše, co je aktivní na hlavním displeji, bude ukončeno</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Došlo k problému</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Něco se pokazilo. Zkuste to prosím znovu.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 už není k dispozici. Nyní se používá %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 už není k dispozici.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID schůzky: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Prezentuje se video...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Toto video se právě zobrazuje na hlavní obrazovce v místnosti</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Prezentuje se webový odkaz...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Tento webový odkaz se právě zobrazuje na hlavní obrazovce v místnosti</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Připraveno k přehrání</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Přehrává se...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Opravdu chcete vymazat všechny poznámky?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Tuto akci nelze vrátit zpět, poznámky všech účastníků budou odstraněny</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Sdílejte soubory a webové odkazy s ostatními účastníky</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Zatím nebylo nic sdíleno</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Nahrajte jako první soubor nebo sdílejte odkaz...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Zatím nebyla sdílena žádná videa</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Nahrajte videosoubor ze svého počítače...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Zatím nebyly sdíleny žádné odkazy</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Sdílejte webový odkaz...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Zatím nebyly sdíleny žádné další soubory</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sdílejte jako první dokument, PDF, obrázek atd...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Upozorňujeme, že po skončení relace budou všechny sdílené položky odstraněny.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Sdílejte soubor ze svého počítače</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Sdílejte webový odkaz nebo webové video</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Nahrávání videa...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Nahrávání souboru...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Chyba nahrávání!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Nahrávání se nezdařilo. Zkuste to znovu</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Nahrávání zrušeno!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Nahrávání zrušeno. Zkuste to znovu</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Soubor se nahrává...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Opravdu chcete toto video odebrat ze sdílených položek?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Tuto akci nelze vrátit zpět a položka bude odebrána ze sdílených položek všech připojených účastníků.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Opravdu chcete tento webový odkaz odebrat ze sdílených položek?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Opravdu chcete tento soubor odebrat ze sdílených položek?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Soubor zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Obrázkový soubor</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Zvukový soubor</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Prostý textový soubor</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Soubor PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Vyberte soubor</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Tento soubor nelze sdílet</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Soubory tohoto typu nelze sdílet. Vyberte video, obrázek, zvukový soubor, dokument, PDF nebo soubor zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Tento soubor je prázdný nebo příliš velký ke sdílení. Vyberte jiný soubor.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Tento soubor nelze najít ani otevřít. Vyberte jiný soubor.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Sdílet webový odkaz</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL webu</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Toto nevypadá jako platný webový odkaz. Zkuste to znovu</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Přidat odkaz</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Váš soubor teď nelze přidat</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Do relace se právě nahrává jiný soubor. Počkejte na dokončení nahrávání a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Poznámky vypnuty</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Režim moderátora je zapnutý. Poznámky může přidávat jen aktuální přednášející a hlavní obrazovka.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentování vypnuto</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Režim moderátora je zapnutý. Sdílené položky lze prezentovat jen z hlavní obrazovky.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Je aktivní zobrazení mřížky, proto je prezentování této položky vypnuté. Chcete-li tuto položku prezentovat, nejprve opusťte zobrazení mřížky.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Nastavení proxy se nepoužívá</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Uložené nastavení proxy nelze použít: %1. Dokud nebude fungovat, aplikace se připojuje bez proxy. Nastavení zůstává uložené; při změně sítě se zkusí znovu a můžete ho zkontrolovat v Nastavení.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>je neúplné</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>skript automatické konfigurace se nepodařilo stáhnout</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>skript automatické konfigurace se nepodařilo spustit (obsahuje chyby nebo trval příliš dlouho či spotřeboval příliš mnoho paměti)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>k proxy se nepodařilo připojit</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxy vyžaduje uživatelské jméno a heslo</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxy nepřijala uživatelské jméno a heslo</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Skript automatické konfigurace je větší než 4 MiB, proto nebyl použit.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>skript automatické konfigurace je větší než 4 MiB</translation>
    </message>
</context>
</TS>
