<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Când configurați un proxy cu un script de configurare automată, trebuie să selectați un script. Introduceți un URL și încercați din nou.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Eroare la aplicarea setărilor proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipul erorii: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Se conectează...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sesiune</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Numele dvs.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Conectați-vă cu Google</translation>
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
        <translation>Setări</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Aveți nevoie de ajutor?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>O soluție &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesiune</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elemente partajate</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stilou</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Radieră</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ștergeți</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturați</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Un profesor moderează această sesiune</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Puteți controla ecranul principal de aici</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitați</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control de la distanță</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Se așteaptă %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Ecranul partajat va apărea aici</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Ecranul lui %1 este afișat acum pe ecranul principal al sălii</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Opriți prezentarea</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Tablă albă</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Mai mulți participanți sunt afișați pe ecranul principal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio și video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Dezactivați sunetul acestui dispozitiv în timpul partajării ecranului</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Dacă opțiunea este activată, sunetul acestui dispozitiv va fi dezactivat în timpul partajării ecranului. Sunetul va fi redat în continuare prin ecranul principal.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Activați Touchback pentru a vă putea controla dispozitivul de pe ecranul principal.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Frecvență de cadre ridicată</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Dacă opțiunea este activată, acest dispozitiv transmite cu o frecvență de cadre mai mare.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Notă: aplicația de pe ecranul principal trebuie actualizată la cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selectați calitatea streamingului:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Fără proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tip de proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Adresa gazdei</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicați</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Este disponibilă o versiune nouă</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) este disponibilă acum. Aveți instalată versiunea %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Reamintiți-mi mai târziu</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 din %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENIU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Se părăsește sesiunea...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Sigur doriți să părăsiți acum această sesiune?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Puteți reveni folosind ID-ul sesiunii până la încheierea sesiunii. Descărcați elementele partajate de care aveți nevoie înainte de a pleca.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Părăsiți sesiunea</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Ieșiți din %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Sigur doriți să părăsiți această sesiune și să închideți %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 prezintă</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Îmi partajez ecranul</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Partajați-vă ecranul</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participanți</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vizualizare în grilă</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Vedeți până la %1 participanți simultan pe ecranul principal.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajați</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Eliminați participantul</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Sigur doriți să eliminați participantul %1 din sesiune?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminați</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Vizualizarea în grilă nu poate fi folosită cât timp controlul de la distanță este activ.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Pentru a deschide vizualizarea în grilă, trebuie să opriți controlul ecranului principal.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Opriți</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoclipuri</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Linkuri</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Se încarcă...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Partajați un fișier</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Partajați un link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Partajați conținut media</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotografii și videoclipuri</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Prezentați</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Încercați din nou</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arhivă</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagine</translation>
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
        <translation>Descărcați</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 descărcat</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Ați fost invitat să prezentați</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Cineva v-a invitat să vă partajați ecranul pe ecranul principal din sala sesiunii.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ce doriți să faceți?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Ați fost invitat să partajați</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Cineva v-a invitat să vă partajați ecranul pe ecranul principal.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Ecranul dvs. este afișat în grila de pe ecranul principal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reluați</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Performanță mai rapidă și mai stabilă&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Calitatea streamingului este setată la 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Calitate superioară, poate încetini performanța&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Calitatea streamingului este setată la 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Ecranul dvs. este afișat pe ecranul principal al sălii</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatorul nu v-a aprobat ecranul</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Partajați-vă ecranul pe ecranul principal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nu acum</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Partajați-vă ecranul în grila de pe ecranul principal</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Începeți prezentarea</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Opriți difuzarea pentru a vă alătura altei sesiuni</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Opriți difuzarea pentru a părăsi sesiunea</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Ați oprit prezentarea</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Schimbați limba (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Limba aplicației va fi setată la %1. Apăsați Aplicați pentru a confirma această modificare.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selectarea limbii:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Sesiunea a atins numărul maxim de participanți.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Ecranul principal nu acceptă conectarea profesorilor.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Conectarea dvs. nu a putut fi confirmată. Conectați-vă din nou.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Conectare refuzată</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Contul dvs. nu are permisiunea de a modera această sesiune.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problemă de conexiune</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Conexiunea cu ecranul principal s-a pierdut.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>A apărut o eroare neașteptată. Încercați din nou.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Modul moderator este activat</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Avem nevoie de permisiunea dvs.</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Pentru a permite capturarea ecranului, accesați Setări - Securitate și confidențialitate...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, am înțeles</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permiteți accesul la rețeaua locală pentru a găsi ecrane din apropiere.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permiteți</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatorul vă va primi în curând</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Alegeți ce partajați</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Tot ecranul</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecran</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Fereastră (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Ecranul dvs. va fi difuzat pe ecranul principal.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Ecrane disponibile</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Am găsit &lt;b&gt;1&lt;/b&gt; ecran în apropiere</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Am găsit &lt;b&gt;%1&lt;/b&gt; ecrane în apropiere</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Alăturați-vă</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Vedeți până la %1 participanți pe ecranul principal.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Modul moderator vă permite să aprobați ce se afișează pe ecranul principal.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Actualizați ecranul principal pentru a folosi modul moderator.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Actualizați ecranul principal pentru a modera această sesiune.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Conexiunile nelimitate nu sunt încă acceptate de acest ecran.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobați</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Refuzați</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Se așteaptă aprobarea</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Conectați-vă la sesiune pentru a vă partaja ecranul.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controlați-vă sesiunea</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invitați participanți să partajeze și preluați controlul sesiunii dvs.</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>de ex. Maria Popescu</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Conectați-vă ca profesor</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduceți ID-ul afișat pe ecranul principal</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduceți un nume, oricare doriți</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Nimeni nu prezintă în acest moment</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Așteptați puțin sau fiți primul care prezintă...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invitați un participant</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Ecran în curs de prezentare...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(dvs.)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Vizualizarea în grilă a fost activată</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Detectare automată a setărilor</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Utilizare script de configurare automată</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurare manuală a proxy-ului</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Dacă proxy-ul necesită o parolă:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nume de utilizator</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parametri proxy incompleți</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Când configurați manual un proxy, câmpurile „Adresa gazdei” și „Port” sunt obligatorii. Introduceți detaliile proxy-ului și încercați din nou.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Când configurați manual un proxy, asigurați-vă că ați introdus numele de utilizator și parola. Verificați și încercați din nou.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Reușită</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Proxy-ul a fost setat cu succes.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Doriți să o descărcați acum?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Ar trebui să dureze doar un minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descărcați actualizarea</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Se descarcă actualizarea...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Această actualizare este obligatorie: clientul nu poate fi folosit până când nu este instalată.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Actualizarea a fost descărcată și verificată.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalați actualizarea</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Actualizarea nu a putut fi descărcată</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualizare disponibilă</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Este disponibilă o actualizare pentru clientul %1 solitra. Vizitați %2 pentru a obține cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Altcineva prezintă în acest moment. Faceți clic pe „Deveniți prezentator” dacă doriți să preluați controlul și să vă partajați ecranul pe ecranul principal din sala de ședințe.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Deveniți prezentator</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Ieșiți din vizualizarea în grilă</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Participanți din grilă</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Notă: când invitați pe cineva să partajeze, orice este activ pe ecranul principal va fi oprit.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invitați un participant să își partajeze ecranul.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirmați conexiunea</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Trebuie să confirmați conexiunea pe ecranul principal înainte de a putea controla această sesiune.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Setați-vă ca moderator</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Pentru a controla această sesiune, setați-vă ca moderator pe ecranul principal.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Da, eliminați</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Ieșirea din vizualizarea în grilă va opri partajarea ecranului pentru toți participanții. Sigur doriți să ieșiți și să reveniți la ecranul de pornire al ecranului principal? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Da, ieșiți</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Opriți controlul de la distanță</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Opriți controlul</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Adăugați</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Mai mulți participanți își pot partaja ecranul în același timp.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Se partajează ecranul…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Vă partajați ecranul în vizualizarea în grilă.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Întrerupeți partajarea</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reluați partajarea</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Opriți partajarea</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Partajarea ecranului este întreruptă…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Ecranul dvs. este ascuns în vizualizarea în grilă și nu poate fi văzut pe ecranul principal.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performanță</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Setați calitatea implicită a streamingului:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmați</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Rețineți alegerea mea și setați-o ca implicită</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Vă partajați ecranul...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>După aprobare, ecranul dvs. va fi afișat pe ecranul principal</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Partajarea ecranului a fost refuzată</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Partajarea ecranului dvs. nu a fost aprobată de moderator</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Ecrane principale</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesiune completă</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualizare necesară</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>A apărut o problemă</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Eliminat din sesiune</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Ați fost eliminat din sesiune.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>S-a întâlnit o problemă</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Identitatea ecranului principal s-a schimbat</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Ecranul principal de la %1 se identifică altfel decât ultima dată când acest computer s-a alăturat lui. Acest lucru se întâmplă când ecranul a fost înlocuit sau reinstalat, dar poate însemna și că un alt dispozitiv se dă drept el.

Identitate nouă: %2

Aveți încredere în noua identitate numai dacă știți de ce s-a schimbat.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Aveți încredere în noua identitate</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Ecrane principale cunoscute</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Încă nu este memorat niciun ecran principal.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Uitați</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Setările au fost resetate</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Fișierul de setări nu a putut fi citit, așa că setările pornesc de la valorile implicite. Fișierul deteriorat a fost păstrat ca %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Este necesar accesul la rețeaua locală</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Se așteaptă o invitație…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Partajați sunetul</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Se pornește controlul de la distanță</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Se controlează ecranul</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Control de la distanță oprit</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Controlul de la distanță a fost oprit pe ecranul principal. Nu mai puteți controla ecranul de la distanță.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Control de la distanță încheiat</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>O problemă neașteptată a încheiat controlul de la distanță al ecranului principal.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problemă la controlul de la distanță</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>A apărut o problemă la preluarea ecranului principal pentru controlul de la distanță. Încercați din nou.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Difuzarea ecranului principal</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Vizualizați difuzarea</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Alăturați-vă sesiunii</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activați modul moderator</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Conectarea nu a reușit</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Conexiunile nelimitate nu sunt încă acceptate</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selectați regiunea</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Alegeți regiunea pentru a vă conecta la serverul corect.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Statele Unite și restul lumii</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Doar Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Conectarea nu este posibilă</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>A apărut o problemă la conectarea la contul dvs. Contactați administratorul IT pentru asistență.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Conectarea necesită portul %1 de pe acest computer, pe care îl folosește alt program. Închideți acel program și încercați din nou.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Conectare ca:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>În curând va fi disponibilă o previzualizare a ceea ce se partajează</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Notă: când invitați pe cineva să partajeze, orice este activ pe ecranul principal va fi oprit</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>A existat o problemă</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Ceva nu a funcționat. Încercați din nou.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 nu mai este disponibil. Acum se folosește %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 nu mai este disponibil.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID întâlnire: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Se prezintă un videoclip...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Acest videoclip este afișat acum pe ecranul principal al sălii</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Se prezintă un link web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Acest link web este afișat acum pe ecranul principal al sălii</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Gata de redare</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Se redă...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Sigur doriți să ștergeți toate adnotările?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Acțiunea nu poate fi anulată, adnotările tuturor participanților vor fi eliminate</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Partajați fișiere și linkuri web cu ceilalți participanți</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Încă nu s-a partajat nimic</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Fiți primul care încarcă un fișier sau partajează un link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Încă nu s-au partajat videoclipuri</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Încărcați un fișier video de pe computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Încă nu s-au partajat linkuri</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Partajați un link web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Încă nu s-au partajat alte fișiere</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Fiți primul care partajează un document, un PDF, o imagine etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Rețineți că toate elementele partajate vor fi eliminate când se încheie sesiunea.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Partajați un fișier de pe computer</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Partajați un link web sau un videoclip web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Se încarcă videoclipul...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Se încarcă fișierul...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Eroare la încărcare!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Încărcarea a eșuat. Încercați din nou</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Încărcare anulată!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Încărcare anulată. Încercați din nou</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Se încarcă un fișier...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Sigur doriți să eliminați acest videoclip din elementele partajate?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Acțiunea nu poate fi anulată, iar elementul va fi eliminat din elementele partajate ale tuturor participanților conectați.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Sigur doriți să eliminați acest link web din elementele partajate?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Sigur doriți să eliminați acest fișier din elementele partajate?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fișier zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fișier imagine</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fișier audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fișier text simplu</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fișier PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Alegeți un fișier</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Acest fișier nu poate fi partajat</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Fișierele de acest tip nu pot fi partajate. Alegeți un videoclip, o imagine, un fișier audio, un document, un PDF sau un fișier zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Acest fișier este gol sau prea mare pentru a fi partajat. Alegeți alt fișier.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Acest fișier nu poate fi găsit sau deschis. Alegeți alt fișier.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Partajați un link web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL-ul site-ului web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Acesta nu pare un link web valid. Încercați din nou</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Adăugați linkul</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Fișierul nu poate fi adăugat acum</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Un alt fișier se încarcă în sesiune. Așteptați finalizarea încărcării și încercați din nou.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Adnotări dezactivate</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Modul moderator este activat. Adnotările pot fi adăugate doar de prezentatorul curent și de pe ecranul principal.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Prezentare dezactivată</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Modul moderator este activat. Elementele partajate pot fi prezentate doar de pe ecranul principal.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Vizualizarea grilă este activă, așa că prezentarea acestui element este dezactivată. Dacă trebuie să prezentați acest element, ieșiți mai întâi din vizualizarea grilă.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Setările proxy nu sunt utilizate</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Setările proxy salvate nu au putut fi utilizate: %1. Până când vor funcționa, aplicația se conectează fără proxy. Setările sunt păstrate; sunt încercate din nou când se schimbă rețeaua și pot fi verificate în Setări.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>sunt incomplete</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>scriptul de configurare automată nu a putut fi descărcat</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>scriptul de configurare automată nu a putut fi rulat (conține erori sau a durat prea mult ori a folosit prea multă memorie)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>proxy-ul nu a putut fi contactat</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>proxy-ul cere un nume de utilizator și o parolă</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>proxy-ul nu a acceptat numele de utilizator și parola</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Scriptul de configurare automată depășește 4 MiB, așa că nu a fost folosit.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>scriptul de configurare automată depășește 4 MiB</translation>
    </message>
</context>
</TS>
