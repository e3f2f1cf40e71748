<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Nustatant tarpinį serverį automatinės konfigūracijos scenarijumi, reikia pasirinkti scenarijų. Įveskite URL ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Taikant tarpinio serverio nustatymus įvyko klaida</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Klaidos tipas: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Jungiamasi...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>Seanso ID</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Jūsų vardas</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Prisijungti per „Google“</translation>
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
        <translation>Nustatymai</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Reikia pagalbos?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Privatumo politika</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>&lt;b&gt;Orbano&lt;/b&gt; sprendimas</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Seansas</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Bendrinami elementai</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Išeiti</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Rašiklis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Trintukas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Išvalyti</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Užfiksuoti</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Šį seansą moderuoja mokytojas</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Iš čia galite valdyti pagrindinį ekraną</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Pakviesti</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Nuotolinis valdymas</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Laukiama: %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Bendrinamas ekranas bus rodomas čia</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Dalyvio %1 ekranas šiuo metu rodomas pagrindiniame patalpos ekrane</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Baigti pristatymą</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Baltoji lenta</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Pagrindiniame ekrane rodomi keli dalyviai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Garsas ir vaizdas</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Srautinis perdavimas</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Nutildyti šį įrenginį bendrinant ekraną</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Įjungus šį nustatymą, bendrinant ekraną šio įrenginio garsas bus nutildytas. Garsas vis tiek bus atkuriamas per pagrindinį ekraną.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>„Touchback“ valdymas</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Įjunkite „Touchback“, kad galėtumėte valdyti savo įrenginį iš pagrindinio ekrano.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Didelis kadrų dažnis</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Įjungus šį nustatymą, šis įrenginys perduoda srautą didesniu kadrų dažniu.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Pastaba: pagrindinio ekrano programą reikėtų atnaujinti iki naujausios versijos.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Tarpinis serveris</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Pasirinkite srautinio perdavimo kokybę:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Be tarpinio serverio</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tarpinio serverio tipas</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Pagrindinio kompiuterio adresas</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Prievadas</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Slaptažodis</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Taikyti</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yra nauja versija</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>Jau galima gauti %1 %2 (%3 %4) – jūsų įdiegta versija yra %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Priminti vėliau</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 iš %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Žymiklis</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENIU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Išeinama iš seanso...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Ar tikrai norite dabar išeiti iš šio seanso?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Kol seansas nesibaigė, galite vėl prisijungti naudodami seanso ID. Prieš išeidami atsisiųskite visus reikalingus bendrinamus elementus.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Išeiti iš seanso</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Uždaryti %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Ar tikrai norite išeiti iš šio seanso ir uždaryti %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 pristato</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Bendrinti mano ekraną</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Bendrinkite savo ekraną</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Dalyviai</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Tinklelio rodinys</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Pagrindiniame ekrane vienu metu rodykite iki %1 dalyvių.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Bendrinti</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Pašalinti dalyvį</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Ar tikrai norite pašalinti dalyvį %1 iš seanso?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Pašalinti</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>Tinklelio rodinio negalima naudoti, kol aktyvus nuotolinis valdymas.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Norėdami atidaryti tinklelio rodinį, turite baigti valdyti pagrindinį ekraną.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Baigti</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vaizdo įrašai</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Nuorodos</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Kita</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Įkeliama...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Bendrinti failą</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Bendrinti nuorodą</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Bendrinti mediją</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Nuotraukos ir vaizdo įrašai</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Pristatyti</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Bandyti dar kartą</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumentas</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archyvas</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Vaizdas</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Garsas</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 atsisiųsta</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Esate pakviesti pristatyti</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Kažkas pakvietė jus bendrinti savo ekraną pagrindiniame seanso patalpos ekrane.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Ką norėtumėte daryti?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Esate pakviesti bendrinti</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Kažkas pakvietė jus bendrinti savo ekraną pagrindiniame ekrane.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Jūsų ekranas rodomas pagrindinio ekrano tinklelyje</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Tęsti</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Greitesnis ir stabilesnis veikimas&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>Nustatyta 720p srautinio perdavimo kokybė</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aukštesnė kokybė, gali sulėtinti veikimą&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>Nustatyta 1080p srautinio perdavimo kokybė</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Jūsų ekranas rodomas pagrindiniame patalpos ekrane</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Moderatorius nepatvirtino jūsų ekrano</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Bendrinkite savo ekraną pagrindiniame ekrane</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ne dabar</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Bendrinkite savo ekraną pagrindinio ekrano tinklelyje</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Pradėti pristatymą</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Norėdami prisijungti prie kito seanso, sustabdykite transliaciją</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Norėdami išeiti iš seanso, sustabdykite transliaciją</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Baigėte pristatymą</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Keisti kalbą (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>Programos kalba bus nustatyta: %1. Norėdami patvirtinti šį pakeitimą, spustelėkite „Taikyti“.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Kalbos pasirinkimas:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>Seanse jau yra didžiausias leistinas dalyvių skaičius.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Pagrindinis ekranas nepalaiko mokytojo prisijungimo.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Nepavyko patvirtinti jūsų prisijungimo. Prisijunkite dar kartą.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Prisijungimas atmestas</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Jūsų paskyrai neleidžiama moderuoti šio seanso.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Ryšio problema</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Ryšys su pagrindiniu ekranu nutrūko.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Įvyko netikėta klaida. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>Moderatoriaus režimas įjungtas</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Reikia jūsų leidimo</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Norėdami suteikti ekrano fiksavimo leidimą, eikite į Nustatymai - Sauga ir privatumas ...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>Gerai, supratau</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Leiskite prieigą prie vietinio tinklo, kad būtų galima rasti netoliese esančius ekranus.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Leisti</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Moderatorius netrukus jus įleis</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vaizdo įrašas</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Pasirinkite, ką bendrinti</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Visas ekranas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekranas</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Langai (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Jūsų ekranas bus transliuojamas į pagrindinį ekraną.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Pasiekiami ekranai</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Netoliese radome &lt;b&gt;1&lt;/b&gt; ekraną</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Netoliese rasta ekranų: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Pagrindiniame ekrane rodykite iki %1 dalyvių.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>Moderatoriaus režimu galite patvirtinti, kas rodoma pagrindiniame ekrane.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Atnaujinkite pagrindinį ekraną, kad galėtumėte naudoti moderatoriaus režimą.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Atnaujinkite pagrindinį ekraną, kad galėtumėte moderuoti šį seansą.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Šis ekranas kol kas nepalaiko neriboto ryšių skaičiaus.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Atmesti</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Laukiama patvirtinimo</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Prisijunkite prie seanso, kad galėtumėte bendrinti savo ekraną.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Valdykite savo seansą</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Pakvieskite dalyvius bendrinti ir perimkite savo seanso valdymą</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>pvz., Jonas Jonaitis</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Prisijungti kaip mokytojas</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Įveskite pagrindiniame ekrane rodomą ID</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Įveskite vardą – jis gali būti bet koks</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Šiuo metu niekas nepristato</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Palaukite arba pristatykite pirmi...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Pakviesti dalyvį</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Pristatomas ekranas...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(jūs)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Tinklelio rodinys įjungtas</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Automatiškai aptikti nustatymus</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Naudoti automatinės konfigūracijos scenarijų</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Nustatyti tarpinį serverį rankiniu būdu</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>Scenarijaus URL</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Jei tarpiniam serveriui reikia slaptažodžio:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Vartotojo vardas</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Neišsamūs tarpinio serverio parametrai</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Nustatant tarpinį serverį rankiniu būdu, laukai ‘Pagrindinio kompiuterio adresas’ ir ‘Prievadas’ yra privalomi. Įveskite tarpinio serverio duomenis ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Nustatydami tarpinį serverį rankiniu būdu, būtinai įveskite vartotojo vardą ir slaptažodį. Patikrinkite ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Pavyko</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Tarpinis serveris sėkmingai nustatytas.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Ar norite jį atsisiųsti dabar?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Tai užtruks tik minutę...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Atsisiųsti naujinį</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Atsisiunčiamas naujinys...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Šis naujinys privalomas: kol jis neįdiegtas, klientu naudotis negalima.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>Naujinys atsisiųstas ir patikrintas.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Įdiegti naujinį</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Nepavyko atsisiųsti naujinio</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Yra naujinys</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Programos %1 solitra klientui yra naujinys. Naujausią versiją rasite apsilankę adresu %2.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Šiuo metu pristato kitas asmuo. Jei norite perimti valdymą ir bendrinti savo ekraną pagrindiniame posėdžių salės ekrane, spustelėkite ‘Tapti pranešėju’.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Tapti pranešėju</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Išeiti iš tinklelio rodinio</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Pridėta į tinklelį</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Pastaba: pakvietus ką nors bendrinti, viskas, kas aktyvu pagrindiniame ekrane, bus užbaigta.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Pakvieskite dalyvį bendrinti savo ekraną.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Patvirtinkite ryšį</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Prieš valdydami šį seansą, turite patvirtinti ryšį pagrindiniame ekrane.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Nustatykite save moderatoriumi</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Norėdami valdyti šį seansą, pagrindiniame ekrane nustatykite save moderatoriumi.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Taip, pašalinti</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Išėjus iš tinklelio rodinio, visų šiuo metu ekraną bendrinančių dalyvių bendrinimas bus sustabdytas. Ar tikrai norite išeiti ir grįžti į pagrindinio ekrano pradžios ekraną? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Taip, išeiti</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Baigti nuotolinį valdymą</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Baigti valdymą</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Pridėti</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Keli dalyviai gali bendrinti savo ekraną vienu metu.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Ekranas bendrinamas…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Bendrinate savo ekraną tinklelio rodinyje.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pristabdyti bendrinimą</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Tęsti bendrinimą</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Baigti bendrinimą</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Ekrano bendrinimas pristabdytas…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Jūsų ekranas paslėptas tinklelio rodinyje ir nematomas pagrindiniame ekrane.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Našumas</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Nustatykite numatytąją srautinio perdavimo kokybę:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Įsiminti mano pasirinkimą ir nustatyti kaip numatytąjį</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Bendrinamas jūsų ekranas...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Patvirtinus jūsų ekranas bus rodomas pagrindiniame ekrane</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Ekrano bendrinimas atmestas</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>Moderatorius nepatvirtino jūsų ekrano bendrinimo</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Ekranai</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Seansas pilnas</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Reikia naujinio</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Iškilo problema</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Pašalinta iš seanso</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Jūs buvote pašalinti iš seanso.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Įvyko problema</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>Pagrindinio ekrano tapatybė pasikeitė</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Pagrindinis ekranas adresu %1 identifikuoja save kitaip nei paskutinį kartą, kai šis kompiuteris prie jo jungėsi. Taip nutinka, kai ekranas buvo pakeistas arba iš naujo įdiegtas, tačiau tai taip pat gali reikšti, kad kitas įrenginys apsimeta šiuo ekranu.

Nauja tapatybė: %2

Pasitikėkite nauja tapatybe tik tada, jei žinote, kodėl ji pasikeitė.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Pasitikėti nauja tapatybe</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Žinomi pagrindiniai ekranai</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Dar neįsimintas joks pagrindinis ekranas.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Pamiršti</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Nustatymai atkurti</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Nepavyko nuskaityti nustatymų failo, todėl taikomi numatytieji nustatymai. Sugadintas failas išsaugotas kaip %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Reikalinga prieiga prie vietinio tinklo</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Laukiama kvietimo…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Bendrinti garsą</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Paleidžiamas nuotolinis valdymas</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Valdomas ekranas</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Nuotolinis valdymas sustabdytas</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Nuotolinis valdymas pagrindiniame ekrane sustabdytas. Nebegalite nuotoliniu būdu valdyti ekrano.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Nuotolinis valdymas baigėsi</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Dėl netikėtos problemos pagrindinio ekrano nuotolinis valdymas baigėsi.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Nuotolinio valdymo problema</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Gaunant pagrindinio ekrano vaizdą nuotoliniam valdymui iškilo problema. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Pagrindinio ekrano transliacija</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Žiūrėti transliaciją</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Prisijungti prie seanso</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Įjungti moderatoriaus režimą</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Nepavyko užmegzti ryšio</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Neribotas ryšių skaičius kol kas nepalaikomas</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Pasirinkite savo regioną</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Pasirinkite savo regioną, kad būtų prisijungta prie tinkamo serverio.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Jungtinės Valstijos ir likęs pasaulis</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Tik Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Nepavyko prisijungti</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Jungiantis prie jūsų paskyros iškilo problema. Kreipkitės pagalbos į savo IT administratorių.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Prisijungimui reikia šio kompiuterio prievado %1, tačiau jį naudoja kita programa. Uždarykite tą programą ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Jungiamasi kaip:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Netrukus bus pasiekiama bendrinamo turinio peržiūra</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Pastaba: pakvietus ką nors bendrinti, viskas, kas aktyvu pagrindiniame ekrane, bus užbaigta</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Iškilo problema</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Kažkas nepavyko. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 nebepasiekiamas. Dabar naudojamas %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 nebepasiekiamas.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Susitikimo ID: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Pristatomas vaizdo įrašas...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Šis vaizdo įrašas šiuo metu rodomas pagrindiniame kambario ekrane</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Pristatoma žiniatinklio nuoroda...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Ši žiniatinklio nuoroda šiuo metu rodoma pagrindiniame kambario ekrane</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Paruošta leisti</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Leidžiama...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Ar tikrai norite išvalyti visas anotacijas?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>To negalima atšaukti, bus pašalintos visų dalyvių anotacijos</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Bendrinkite failus ir žiniatinklio nuorodas su kitais dalyviais</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Dar niekas nebendrinta</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Būkite pirmas, įkėlęs failą arba pasidalinęs nuoroda...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Dar nebendrinta jokių vaizdo įrašų</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Įkelkite vaizdo įrašo failą iš savo kompiuterio...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Dar nebendrinta jokių nuorodų</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Pasidalinkite žiniatinklio nuoroda...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Dar nebendrinta jokių kitų failų</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Būkite pirmas, pasidalinęs dokumentu, PDF, paveikslėliu ir kt...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Atkreipkite dėmesį, kad pasibaigus seansui visi bendrinami elementai bus pašalinti.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Bendrinkite failą iš savo kompiuterio</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Bendrinkite žiniatinklio nuorodą arba žiniatinklio vaizdo įrašą</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Įkeliamas vaizdo įrašas...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Įkeliamas failas...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Įkėlimo klaida!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Įkelti nepavyko. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Įkėlimas atšauktas!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Įkėlimas atšauktas. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Įkeliamas failas...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Ar tikrai norite pašalinti šį vaizdo įrašą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>To negalima atšaukti, ir elementas bus pašalintas iš visų prisijungusių dalyvių bendrinamų elementų.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Ar tikrai norite pašalinti šią žiniatinklio nuorodą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Ar tikrai norite pašalinti šį failą iš bendrinamų elementų?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Zip failas</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Paveikslėlio failas</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Garso failas</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Paprasto teksto failas</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>PDF failas</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Pasirinkite failą</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Šio failo negalima bendrinti</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Šio tipo failų negalima bendrinti. Pasirinkite vaizdo įrašą, paveikslėlį, garso failą, dokumentą, PDF arba zip failą.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Šis failas tuščias arba per didelis, kad būtų bendrinamas. Pasirinkite kitą failą.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Šio failo nepavyksta rasti arba atidaryti. Pasirinkite kitą failą.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Bendrinti žiniatinklio nuorodą</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>Svetainės URL</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Tai neatrodo kaip tinkama žiniatinklio nuoroda. Bandykite dar kartą</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Pridėti nuorodą</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Šiuo metu jūsų failo pridėti negalima</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Į seansą įkeliamas kitas failas. Palaukite, kol įkėlimas baigsis, ir bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotacijos išjungtos</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>Įjungtas moderatoriaus režimas. Anotacijas gali pridėti tik dabartinis pranešėjas ir pagrindinis ekranas.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Pristatymas išjungtas</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>Įjungtas moderatoriaus režimas. Bendrinamus elementus galima pristatyti tik iš pagrindinio ekrano.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>Įjungtas tinklelio rodinys, todėl šio elemento pristatymas išjungtas. Jei reikia pristatyti šį elementą, pirmiausia išeikite iš tinklelio rodinio.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Tarpinio serverio nustatymai nenaudojami</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Išsaugotų tarpinio serverio nustatymų nepavyko panaudoti: %1. Kol jie neveiks, programa jungiasi be tarpinio serverio. Nustatymai išsaugomi; pasikeitus tinklui jie bandomi iš naujo, o patikrinti juos galima skiltyje „Nustatymai“.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>jie neišsamūs</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>nepavyko atsisiųsti automatinės konfigūracijos scenarijaus</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>nepavyko paleisti automatinės konfigūracijos scenarijaus (jame yra klaidų arba jis veikė per ilgai ar naudojo per daug atminties)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>nepavyko pasiekti tarpinio serverio</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>tarpinis serveris reikalauja vartotojo vardo ir slaptažodžio</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>tarpinis serveris nepriėmė vartotojo vardo ir slaptažodžio</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Automatinės konfigūracijos scenarijus didesnis nei 4 MiB, todėl jis nebuvo naudojamas.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>automatinės konfigūracijos scenarijus didesnis nei 4 MiB</translation>
    </message>
</context>
</TS>
