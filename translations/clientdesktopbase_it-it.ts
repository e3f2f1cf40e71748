<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Per configurare un proxy con uno script di configurazione automatica, devi selezionare uno script. Inserisci un URL e riprova.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Errore durante l&apos;applicazione delle impostazioni del proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo di errore: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Connessione in corso...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID sessione</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Accedi con Google</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>Serve aiuto?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Una soluzione &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sessione</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementi condivisi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Gomma</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Acquisisci</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Un insegnante sta moderando questa sessione</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Da qui puoi controllare lo schermo principale</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>In attesa di %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>Lo schermo condiviso verrà visualizzato qui</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>Lo schermo di %1 è attualmente visualizzato sullo schermo principale della sala</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Interrompi presentazione</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Lavagna</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Sullo schermo principale sono visualizzati più partecipanti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio e video</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Streaming</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Disattiva l&apos;audio di questo dispositivo durante la condivisione dello schermo</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Se l&apos;opzione è attiva, l&apos;audio di questo dispositivo viene disattivato durante la condivisione dello schermo. L&apos;audio continuerà a essere riprodotto tramite lo schermo principale.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Controllo Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Attiva Touchback per controllare il tuo dispositivo dallo schermo principale.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Frame rate elevato</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Se l&apos;opzione è attiva, questo dispositivo trasmette in streaming con un frame rate più elevato.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Nota: l&apos;applicazione sullo schermo principale deve essere aggiornata all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Seleziona la qualità dello streaming:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Nessun proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipo di proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Indirizzo host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>È disponibile una nuova versione</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) è ora disponibile; hai installato la versione %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Cursor</source>
        <translation>Cursore</translation>
    </message>
    <message>
        <source>MENU</source>
        <translation>MENU</translation>
    </message>
    <message>
        <source>Leaving the session...</source>
        <translation>Uscita dalla sessione in corso...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>Vuoi davvero uscire da questa sessione ora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Puoi rientrare con l&apos;ID sessione finché la sessione non termina. Prima di uscire, scarica gli elementi condivisi che ti servono.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Esci dalla sessione</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Esci da %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>Vuoi davvero uscire da questa sessione e chiudere %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 sta presentando</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Condividi lo schermo</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Condividi il tuo schermo</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Partecipanti</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista griglia</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Visualizza fino a %1 partecipanti contemporaneamente sullo schermo principale.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Rimuovi partecipante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>Vuoi davvero rimuovere %1 dalla sessione?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vista griglia non può essere usata mentre il controllo remoto è attivo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Per aprire la vista griglia, devi interrompere il controllo dello schermo principale.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Caricamento in corso...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Condividi un file</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Condividi un link</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Condividi contenuti multimediali</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Foto e video</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presenta</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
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
        <translation>Scarica</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 scaricato</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Sei stato invitato a presentare</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Qualcuno ti ha invitato a condividere il tuo schermo sullo schermo principale della sala della sessione.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Sei stato invitato a condividere</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Qualcuno ti ha invitato a condividere il tuo schermo sullo schermo principale.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Il tuo schermo è visualizzato nella griglia sullo schermo principale</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Prestazioni più rapide e stabili&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La qualità dello streaming è impostata su 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Qualità superiore, può rallentare le prestazioni&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La qualità dello streaming è impostata su 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Il tuo schermo è visualizzato sullo schermo principale della sala</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>Il moderatore non ha approvato il tuo schermo</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Condividi il tuo schermo sullo schermo principale</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Non ora</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Condividi il tuo schermo nella griglia sullo schermo principale</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Avvia presentazione</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Interrompi la trasmissione per partecipare a un&apos;altra sessione</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Interrompi la trasmissione per uscire dalla sessione</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Hai interrotto la presentazione</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Cambia lingua (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>La lingua dell&apos;applicazione verrà impostata su %1. Fai clic su Applica per confermare la modifica.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selezione della lingua:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>La sessione ha raggiunto il numero massimo di partecipanti.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>Lo schermo principale non supporta l&apos;accesso degli insegnanti.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>Non è stato possibile confermare l&apos;accesso. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Accesso negato</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Il tuo account non è autorizzato a moderare questa sessione.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema di connessione</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>La connessione con lo schermo principale è stata persa.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Si è verificato un errore imprevisto. Riprova.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>La modalità moderatore è attiva</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Ci serve la tua autorizzazione</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Per consentire l&apos;acquisizione dello schermo, vai su Impostazioni - Sicurezza e privacy...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>OK, ho capito</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Consenti l&apos;accesso alla rete locale per trovare gli schermi nelle vicinanze.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Consenti</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>Il moderatore ti farà entrare a breve</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Scegli cosa condividere</translation>
    </message>
    <message>
        <source>Entire screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Window (%1)</source>
        <translation>Finestra (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Il tuo schermo verrà trasmesso sullo schermo principale.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Schermi disponibili</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Abbiamo trovato &lt;b&gt;1&lt;/b&gt; schermo nelle vicinanze</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Abbiamo trovato &lt;b&gt;%1&lt;/b&gt; schermi nelle vicinanze</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Partecipa</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Visualizza fino a %1 partecipanti sullo schermo principale.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>La modalità moderatore ti permette di approvare ciò che viene visualizzato sullo schermo principale.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Aggiorna lo schermo principale per usare la modalità moderatore.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Aggiorna lo schermo principale per moderare questa sessione.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Questo schermo non supporta ancora le connessioni illimitate.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approva</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Rifiuta</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>In attesa di approvazione</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Connettiti alla sessione per condividere il tuo schermo.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controlla la tua sessione</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invita i partecipanti a condividere e prendi il controllo della tua sessione</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>es. Mario Rossi</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Accedi come insegnante</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Inserisci l&apos;ID visualizzato sullo schermo principale</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Inserisci un nome, quello che preferisci</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Al momento nessuno sta presentando</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Attendi, oppure sii il primo a presentare...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invita un partecipante</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Presentazione dello schermo in corso...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tu)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>La vista griglia è stata attivata</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Rileva automaticamente le impostazioni</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Usa script di configurazione automatica</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configura il proxy manualmente</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL dello script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Se il proxy richiede una password:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parametri del proxy incompleti</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Per configurare un proxy manualmente, i campi &quot;Indirizzo host&quot; e &quot;Porta&quot; sono obbligatori. Inserisci i dati del proxy e riprova.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Per configurare un proxy manualmente, assicurati di aver inserito nome utente e password. Controlla e riprova.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>Il proxy è stato impostato correttamente.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Ci vorrà solo un minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Download dell&apos;aggiornamento in corso...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Questo aggiornamento è obbligatorio: non è possibile usare il client finché non viene installato.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>L&apos;aggiornamento è stato scaricato e verificato.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Installa aggiornamento</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>Impossibile scaricare l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Aggiornamento disponibile</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>È disponibile un aggiornamento per il client %1 solitra. Visita %2 per ottenere l&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Qualcun altro sta presentando. Fai clic su &quot;Diventa presentatore&quot; se vuoi prendere il controllo e condividere il tuo schermo sullo schermo principale della sala riunioni.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Diventa presentatore</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Esci dalla vista griglia</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Aggiunti alla griglia</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: quando inviti qualcuno a condividere, qualsiasi contenuto attivo sullo schermo principale verrà interrotto.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invita un partecipante a condividere il proprio schermo.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Conferma la connessione</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Devi confermare la connessione sullo schermo principale prima di poter controllare questa sessione.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Impostati come moderatore</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Per controllare questa sessione, impostati come moderatore sullo schermo principale.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sì, rimuovi</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Uscendo dalla vista griglia verrà interrotta la condivisione di tutti i partecipanti che stanno condividendo il proprio schermo. Vuoi davvero uscire e tornare alla schermata iniziale dello schermo principale? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sì, esci</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Interrompi controllo remoto</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Interrompi controllo</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Aggiungi</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Più partecipanti possono condividere il proprio schermo contemporaneamente.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Condivisione dello schermo…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Stai condividendo il tuo schermo nella vista griglia.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Sospendi condivisione</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Riprendi condivisione</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Interrompi condivisione</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Condivisione dello schermo sospesa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Il tuo schermo è nascosto nella vista griglia e non è visibile sullo schermo principale.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Imposta la qualità di streaming predefinita:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Ricorda la mia scelta e impostala come predefinita</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Condivisione del tuo schermo...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Una volta approvato, il tuo schermo verrà visualizzato sullo schermo principale</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Condivisione dello schermo rifiutata</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>La condivisione del tuo schermo non è stata approvata dal moderatore</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Schermi principali</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sessione al completo</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Aggiornamento necessario</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Si è verificato un problema</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Rimosso dalla sessione</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Sei stato rimosso dalla sessione.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Problema rilevato</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>L&apos;identità dello schermo principale è cambiata</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>Lo schermo principale all&apos;indirizzo %1 si identifica in modo diverso rispetto all&apos;ultima volta che questo computer vi ha partecipato. Questo accade quando lo schermo è stato sostituito o reinstallato, ma può anche significare che un altro dispositivo si sta spacciando per esso.

Nuova identità: %2

Considera attendibile la nuova identità solo se sai perché è cambiata.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Considera attendibile la nuova identità</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Schermi principali noti</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Nessuno schermo principale memorizzato.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Dimentica</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Le impostazioni sono state reimpostate</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>Impossibile leggere il file delle impostazioni, quindi sono stati ripristinati i valori predefiniti. Il file danneggiato è stato conservato come %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>È necessario l&apos;accesso alla rete locale</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>In attesa di un invito…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Condividi audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Avvio del controllo remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controllo dello schermo</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Controllo remoto interrotto</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>Il controllo remoto è stato interrotto sullo schermo principale. Non puoi più controllare lo schermo da remoto.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Controllo remoto terminato</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema imprevisto ha terminato il controllo remoto dello schermo principale.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema di controllo remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>Si è verificato un problema durante il recupero dello schermo principale per il controllo remoto. Riprova.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Trasmissione dello schermo principale</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Guarda la trasmissione</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Partecipa alla sessione</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Attiva la modalità moderatore</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Le connessioni illimitate non sono ancora supportate</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Seleziona la tua regione</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Scegli la tua regione per connetterti al server corretto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Stati Uniti e resto del mondo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Solo Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Si è verificato un problema durante l&apos;accesso al tuo account. Contatta l&apos;amministratore IT per assistenza.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Per accedere è necessaria la porta %1 di questo computer, che è in uso da parte di un altro programma. Chiudi quel programma e riprova.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Connessione come:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>A breve sarà disponibile un&apos;anteprima di ciò che viene condiviso</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Nota: quando inviti qualcuno a condividere, qualsiasi contenuto attivo sullo schermo principale verrà interrotto</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>C&apos;è stato un problema</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Qualcosa è andato storto. Riprova.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 non è più disponibile. Ora viene usato %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 non è più disponibile.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID riunione: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Presentazione del video in corso...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Questo video è attualmente mostrato sullo schermo principale della sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Presentazione del link web in corso...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Questo link web è attualmente mostrato sullo schermo principale della sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Pronto per la riproduzione</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Riproduzione in corso...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>Vuoi davvero cancellare tutte le annotazioni?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>L’operazione non può essere annullata, le annotazioni di tutti i partecipanti verranno rimosse</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Condividi file e link web con gli altri partecipanti</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Non è stato ancora condiviso nulla</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Sii il primo a caricare un file o a condividere un link...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Non è stato ancora condiviso nessun video</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Carica un file video dal tuo computer...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Non è stato ancora condiviso nessun link</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Condividi un link web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Non è stato ancora condiviso nessun altro file</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sii il primo a condividere un documento, un PDF, un’immagine ecc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Tieni presente che tutti gli elementi condivisi verranno rimossi al termine della sessione.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Condividi un file dal tuo computer</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Condividi un link web o un video web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Caricamento del video...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Caricamento del file...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>Errore di caricamento!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Caricamento non riuscito. Riprova</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>Caricamento annullato!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Caricamento annullato. Riprova</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Caricamento del file in corso...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>Vuoi davvero rimuovere questo video dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>L’operazione non può essere annullata e l’elemento verrà rimosso dagli elementi condivisi di tutti i partecipanti connessi.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>Vuoi davvero rimuovere questo link web dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>Vuoi davvero rimuovere questo file dagli elementi condivisi?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>File zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>File di testo semplice</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Scegli un file</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>Impossibile condividere questo file</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>I file di questo tipo non possono essere condivisi. Scegli un video, un’immagine, un file audio, un documento, un PDF o un file zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Questo file è vuoto o troppo grande per essere condiviso. Scegli un altro file.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>Impossibile trovare o aprire questo file. Scegli un altro file.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Condividi un link web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del sito web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Questo link web non sembra valido. Riprova</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Aggiungi link</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>Impossibile aggiungere il file in questo momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>È in corso il caricamento di un altro file nella sessione. Attendi il completamento e riprova.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Annotazioni disattivate</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>La modalità moderatore è attiva. Le annotazioni possono essere aggiunte solo dal presentatore attuale e dallo schermo principale.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentazione disattivata</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>La modalità moderatore è attiva. Gli elementi condivisi possono essere presentati solo dallo schermo principale.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista a griglia è attiva, quindi la presentazione di questo elemento è disattivata. Per presentarlo devi prima uscire dalla vista a griglia.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>Impostazioni del proxy non in uso</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>Non è stato possibile usare le impostazioni del proxy salvate: %1. Finché non funzioneranno, l&apos;applicazione si connette senza proxy. Le impostazioni vengono conservate; vengono riprovate quando cambia la rete e puoi controllarle in Impostazioni.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>sono incomplete</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>non è stato possibile scaricare lo script di configurazione automatica</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>non è stato possibile eseguire lo script di configurazione automatica (contiene errori, oppure ha richiesto troppo tempo o troppa memoria)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>non è stato possibile raggiungere il proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>il proxy richiede un nome utente e una password</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>il proxy non ha accettato il nome utente e la password</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>Lo script di configurazione automatica supera i 4 MiB, quindi non è stato usato.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>lo script di configurazione automatica supera i 4 MiB</translation>
    </message>
</context>
</TS>
