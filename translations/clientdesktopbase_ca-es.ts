<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Per configurar un servidor intermediari amb un script de configuració automàtica, heu de seleccionar un script. Introduïu un URL i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>S&apos;ha produït un error en aplicar la configuració del servidor intermediari</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipus d&apos;error: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>S&apos;està connectant...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de la sessió</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>El vostre nom</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecta</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Inicia la sessió amb Google</translation>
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
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Necessiteu ajuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privadesa</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Una solució d&apos;&lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elements compartits</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Llapis</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Goma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Esborra</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Un professor modera aquesta sessió</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Podeu controlar la pantalla principal des d&apos;aquí</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convida</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remot</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>S&apos;està esperant %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>La pantalla compartida apareixerà aquí</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>La pantalla de %1 s&apos;està mostrant a la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Atura la presentació</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pissarra</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Es mostren diversos participants a la pantalla principal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Àudio i vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmissió</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Silencia aquest dispositiu mentre es comparteix la pantalla</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Si s&apos;activa, l&apos;àudio d&apos;aquest dispositiu se silenciarà mentre compartiu la pantalla. L&apos;àudio continuarà sortint per la pantalla principal.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Activeu Touchback per poder controlar el dispositiu des de la pantalla principal.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Freqüència de fotogrames alta</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Si s&apos;activa, aquest dispositiu transmet amb una freqüència de fotogrames més alta.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Nota: l&apos;aplicació de la pantalla principal s&apos;hauria d&apos;actualitzar a la darrera versió.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Intermediari</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Seleccioneu la qualitat de transmissió:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sense servidor intermediari</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipus de servidor intermediari</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Adreça de l&apos;amfitrió</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplica</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hi ha una versió nova disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ja està disponible; teniu instal·lada la versió %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recorda-m&apos;ho més tard</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENÚ</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>S&apos;està sortint de la sessió...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Segur que voleu sortir d&apos;aquesta sessió ara?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Podeu tornar a unir-vos amb l&apos;ID de la sessió fins que la sessió acabi. Baixeu els elements compartits que necessiteu abans de sortir.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Surt de la sessió</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Surt de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Segur que voleu sortir d&apos;aquesta sessió i tancar %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 està presentant</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Comparteix la pantalla</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Compartiu la pantalla</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Visualització en quadrícula</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Mostreu fins a %1 participants alhora a la pantalla principal.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Comparteix</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Elimina el participant</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Segur que voleu eliminar %1 de la sessió?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>No es pot utilitzar la visualització en quadrícula mentre el control remot està actiu.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Per obrir la visualització en quadrícula, heu de deixar de controlar la pantalla principal.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Atura</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enllaços</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altres</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>S&apos;està pujant...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Comparteix un fitxer</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Comparteix un enllaç</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Comparteix contingut multimèdia</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos i vídeos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arxiu comprimit</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imatge</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Àudio</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>S&apos;ha baixat %1</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Us han convidat a presentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Algú us ha convidat a compartir la pantalla a la pantalla principal de la sala de la sessió.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Què voleu fer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Us han convidat a compartir</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Algú us ha convidat a compartir la pantalla a la pantalla principal.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>La vostra pantalla es mostra a la quadrícula de la pantalla principal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Posa en pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprèn</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rendiment més ràpid i estable&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualitat de transmissió és de 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Més qualitat, pot alentir el rendiment&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualitat de transmissió és de 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>La vostra pantalla es mostra a la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>El moderador no ha aprovat la vostra pantalla</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Compartiu la pantalla a la pantalla principal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ara no</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Compartiu la pantalla a la quadrícula de la pantalla principal</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Comença la presentació</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Atureu la retransmissió per unir-vos a una altra sessió</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Atureu la retransmissió per sortir de la sessió</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Heu deixat de presentar</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Canvia l&apos;idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>L&apos;idioma de l&apos;aplicació es canviarà a %1. Feu clic a Aplica per confirmar el canvi.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selecció de l&apos;idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>La sessió ha arribat al nombre màxim de participants.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>La pantalla principal no admet l&apos;inici de sessió de professors.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>No s&apos;ha pogut confirmar l&apos;inici de sessió. Torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>S&apos;ha denegat l&apos;inici de sessió</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>El vostre compte no té permís per moderar aquesta sessió.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de connexió</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>S&apos;ha perdut la connexió amb la pantalla principal.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>S&apos;ha produït un error inesperat. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>El mode moderador està activat</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Necessitem el vostre permís</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Per permetre la captura de pantalla, aneu a Configuració - Seguretat i privadesa...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>D&apos;acord, entesos</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permeteu l&apos;accés a la xarxa local per trobar pantalles properes.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permet</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>El moderador us deixarà entrar aviat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Trieu què voleu compartir</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Finestra (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>La vostra pantalla es retransmetrà a la pantalla principal.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Pantalles disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Hem trobat &lt;b&gt;1&lt;/b&gt; pantalla a prop</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Hem trobat &lt;b&gt;%1&lt;/b&gt; pantalles a prop</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Uneix-t&apos;hi</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Mostreu fins a %1 participants a la pantalla principal.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>El mode moderador us permet aprovar què es mostra a la pantalla principal.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Actualitzeu la pantalla principal per utilitzar el mode moderador.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Actualitzeu la pantalla principal per moderar aquesta sessió.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Aquesta pantalla encara no admet connexions il·limitades.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprova</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denega</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Pendent d&apos;aprovació</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connecteu-vos a la sessió per compartir la pantalla.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controleu la sessió</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Convideu participants a compartir i preneu el control de la sessió</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>p. ex., Marta Puig</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Inicia la sessió com a professor</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduïu l&apos;ID que es mostra a la pantalla principal</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduïu un nom, el que vulgueu</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ara mateix no presenta ningú</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Espereu un moment o sigueu el primer a presentar...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Convida un participant</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>S&apos;està presentant una pantalla...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(vós)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>S&apos;ha activat la visualització en quadrícula</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Detecta la configuració automàticament</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Utilitza un script de configuració automàtica</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configura el servidor intermediari manualment</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL de l&apos;script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si el servidor intermediari requereix contrasenya:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;usuari</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Paràmetres del servidor intermediari incomplets</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Per configurar un servidor intermediari manualment, els camps «Adreça de l&apos;amfitrió» i «Port» són obligatoris. Introduïu les dades del servidor intermediari i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Per configurar un servidor intermediari manualment, assegureu-vos que heu introduït el nom d&apos;usuari i la contrasenya. Comproveu-ho i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operació correcta</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>El servidor intermediari s&apos;ha configurat correctament.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Voleu baixar-la ara?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Només trigarà un minut...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Baixa l&apos;actualització</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>S&apos;està baixant l&apos;actualització...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Aquesta actualització és obligatòria: no es pot utilitzar el client fins que no s&apos;instal·li.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>L&apos;actualització s&apos;ha baixat i verificat.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instal·la l&apos;actualització</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>No s&apos;ha pogut baixar l&apos;actualització</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualització disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Hi ha una actualització disponible per al client %1 solitra. Visiteu %2 per obtenir-ne la darrera versió.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Ara mateix presenta una altra persona. Feu clic a «Passa a ser el presentador» si voleu prendre el control i compartir la pantalla a la pantalla principal de la sala de reunions.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Passa a ser el presentador</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Surt de la visualització en quadrícula</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Afegits a la quadrícula</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: quan convideu algú a compartir, s&apos;acabarà el que estigui actiu a la pantalla principal.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Convideu un participant a compartir la seva pantalla.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirmeu la connexió</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Heu de confirmar la connexió a la pantalla principal abans de poder controlar aquesta sessió.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Designeu-vos com a moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Per controlar aquesta sessió, designeu-vos com a moderador a la pantalla principal.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sí, elimina</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>En sortir de la visualització en quadrícula, s&apos;aturarà la compartició de tots els participants que estiguin compartint la pantalla. Segur que voleu sortir i tornar a l&apos;inici de la pantalla principal? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sí, surt</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Atura el control remot</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Deixa de controlar</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Afegeix</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Diversos participants poden compartir la pantalla alhora.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>S&apos;està compartint la pantalla…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Esteu compartint la pantalla a la visualització en quadrícula.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Posa en pausa la compartició</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reprèn la compartició</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Deixa de compartir</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Compartició de pantalla en pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>La vostra pantalla està amagada de la visualització en quadrícula i no es veu a la pantalla principal.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendiment</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Establiu la qualitat de transmissió per defecte:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirma</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Recorda la meva elecció i estableix-la per defecte</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>S&apos;està compartint la pantalla...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Un cop aprovada, la vostra pantalla es mostrarà a la pantalla principal</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>S&apos;ha denegat la compartició de pantalla</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>El moderador no ha aprovat la compartició de la vostra pantalla</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Pantalles principals</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessió plena</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Cal actualitzar</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Hi ha hagut un problema</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Us han eliminat de la sessió</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Us han eliminat de la sessió.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>S&apos;ha trobat un problema</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>La identitat de la pantalla principal ha canviat</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>La pantalla principal a %1 s&apos;identifica de manera diferent de l&apos;última vegada que aquest ordinador s&apos;hi va unir. Això passa quan la pantalla s&apos;ha substituït o reinstal·lat, però també pot voler dir que un altre dispositiu s&apos;està fent passar per ella.

Identitat nova: %2

Confieu en la identitat nova només si sabeu per què ha canviat.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Confia en la identitat nova</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Pantalles principals conegudes</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Encara no es recorda cap pantalla principal.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Oblida</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>S&apos;ha restablert la configuració</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>No s&apos;ha pogut llegir el fitxer de configuració, de manera que la configuració torna als valors per defecte. El fitxer malmès s&apos;ha conservat com a %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Cal accés a la xarxa local</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>S&apos;està esperant una invitació…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Comparteix l&apos;àudio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>S&apos;està iniciant el control remot</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>S&apos;està controlant la pantalla</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>S&apos;ha aturat el control remot</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>El control remot s&apos;ha aturat a la pantalla principal. Ja no podeu controlar la pantalla de manera remota.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Ha finalitzat el control remot</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema inesperat ha finalitzat el control remot de la pantalla principal.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema amb el control remot</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>No s&apos;ha pogut obtenir la pantalla principal per al control remot. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Retransmissió de la pantalla principal</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Mira la retransmissió</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Uneix-te a la sessió</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activa el mode moderador</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>No s&apos;ha pogut connectar</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Encara no s&apos;admeten les connexions il·limitades</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Seleccioneu la vostra regió</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Trieu la vostra regió per connectar-vos al servidor correcte.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estats Units i resta del món</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Només Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>No s&apos;ha pogut iniciar la sessió</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>S&apos;ha produït un problema en iniciar la sessió al vostre compte. Poseu-vos en contacte amb l&apos;administrador informàtic per obtenir ajuda.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Per iniciar la sessió cal el port %1 d&apos;aquest ordinador, que està utilitzant un altre programa. Tanqueu aquest programa i torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>S&apos;està connectant com a:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Aviat hi haurà disponible una previsualització del que es comparteix</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Nota: quan convideu algú a compartir, s&apos;acabarà el que estigui actiu a la pantalla principal</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Hi ha hagut un problema</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Alguna cosa ha anat malament. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 ja no està disponible. Ara s&apos;utilitza %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ja no està disponible.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de la reunió: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>S’està presentant un vídeo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Aquest vídeo s’està mostrant a la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>S’està presentant un enllaç web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Aquest enllaç web s’està mostrant a la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>A punt per reproduir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>S’està reproduint...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Segur que vols esborrar totes les anotacions?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Aquesta acció no es pot desfer; s’eliminaran les anotacions de tots els participants</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Comparteix fitxers i enllaços web amb altres participants</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Encara no s’ha compartit res</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Sigues el primer a pujar un fitxer o a compartir un enllaç...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Encara no s’ha compartit cap vídeo</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Puja un fitxer de vídeo des del teu ordinador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Encara no s’ha compartit cap enllaç</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Comparteix un enllaç web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Encara no s’ha compartit cap altre fitxer</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sigues el primer a compartir un document, un PDF, una imatge, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tingues en compte que tots els elements compartits s’eliminaran quan acabi la sessió.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Comparteix un fitxer des del teu ordinador</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Comparteix un enllaç web o un vídeo web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>S’està pujant el vídeo...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>S’està pujant el fitxer...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Error en pujar!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>No s’ha pogut pujar. Torna-ho a provar</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Pujada cancel·lada!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Pujada cancel·lada. Torna-ho a provar</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>S’està pujant un fitxer...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Segur que vols eliminar aquest vídeo dels elements compartits?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Aquesta acció no es pot desfer i s’eliminarà dels elements compartits de tots els participants connectats.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Segur que vols eliminar aquest enllaç web dels elements compartits?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Segur que vols eliminar aquest fitxer dels elements compartits?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Fitxer zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fitxer d’imatge</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Fitxer d’àudio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Fitxer de text pla</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Fitxer PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Tria un fitxer</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>No es pot compartir aquest fitxer</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Els fitxers d’aquest tipus no es poden compartir. Tria un vídeo, una imatge, un fitxer d’àudio, un document, un PDF o un fitxer zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Aquest fitxer és buit o massa gran per compartir-lo. Tria un altre fitxer.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>No es pot trobar ni obrir aquest fitxer. Tria un altre fitxer.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Comparteix un enllaç web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del lloc web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Aquest enllaç web no sembla vàlid. Torna-ho a provar</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Afegeix l’enllaç</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Ara mateix no es pot afegir el teu fitxer</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>S’està pujant un altre fitxer a la sessió; espera que acabi la pujada i torna-ho a provar.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotacions desactivades</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>El mode moderador està activat. Només el presentador actual i la pantalla principal poden afegir anotacions.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentació desactivada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>El mode moderador està activat. Els elements compartits només es poden presentar des de la pantalla principal.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista de quadrícula està activa, per tant la presentació d’aquest element està desactivada. Si has de presentar aquest element, primer hauràs de sortir de la vista de quadrícula.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>No s&apos;utilitza la configuració del servidor intermediari</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>No s&apos;ha pogut utilitzar la configuració del servidor intermediari desada: %1. Mentre no funcioni, l&apos;aplicació es connecta sense servidor intermediari. La configuració es conserva; es torna a provar quan canvia la xarxa i la podeu revisar a Configuració.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>està incompleta</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>no s&apos;ha pogut baixar l&apos;script de configuració automàtica</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>no s&apos;ha pogut executar l&apos;script de configuració automàtica (té errors, o ha trigat massa o ha fet servir massa memòria)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>no s&apos;ha pogut contactar amb el servidor intermediari</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>el servidor intermediari demana un nom d&apos;usuari i una contrasenya</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>el servidor intermediari no ha acceptat el nom d&apos;usuari i la contrasenya</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>L&apos;script de configuració automàtica ocupa més de 4 MiB, per això no s&apos;ha fet servir.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>l&apos;script de configuració automàtica ocupa més de 4 MiB</translation>
    </message>
</context>
</TS>
