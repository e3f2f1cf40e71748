<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ProxySettingsPanel</name>
    <message>
        <source>When setting up a proxy using an auto configuration script, you must select a script. Please enter a URL and try again.</source>
        <translation>Para configurar un proxy con un script de configuración automática, debes seleccionar un script. Introduce una URL y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Error applying Proxy Settings</source>
        <translation>Error al aplicar la configuración del proxy</translation>
    </message>
    <message>
        <source>Error type: %1</source>
        <translation>Tipo de error: %1</translation>
    </message>
</context>
<context>
    <name>Strings</name>
    <message>
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message>
        <source>Session ID</source>
        <translation>ID de sesión</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Sign in with Google</source>
        <translation>Iniciar sesión con Google</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Need help?</source>
        <translation>¿Necesitas ayuda?</translation>
    </message>
    <message>
        <source>Privacy policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>A &lt;b&gt;Orbano&lt;/b&gt; Solution</source>
        <translation>Una solución de &lt;b&gt;Orbano&lt;/b&gt;</translation>
    </message>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Shared items</source>
        <translation>Elementos compartidos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Borrador</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capturar</translation>
    </message>
    <message>
        <source>A teacher is moderating this session</source>
        <translation>Un profesor está moderando esta sesión</translation>
    </message>
    <message>
        <source>You can control the main display from here</source>
        <translation>Puedes controlar la pantalla principal desde aquí</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Remote Control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Waiting on %1</source>
        <translation>Esperando a %1</translation>
    </message>
    <message>
        <source>The shared screen will appear here</source>
        <translation>La pantalla compartida aparecerá aquí</translation>
    </message>
    <message>
        <source>%1’s screen is currently being shown on the main room display</source>
        <translation>La pantalla de %1 se está mostrando en la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Stop presenting</source>
        <translation>Dejar de presentar</translation>
    </message>
    <message>
        <source>Whiteboard</source>
        <translation>Pizarra</translation>
    </message>
    <message>
        <source>Several participants are shown on the main display</source>
        <translation>Se muestran varios participantes en la pantalla principal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Audio &amp; Video</source>
        <translation>Audio y vídeo</translation>
    </message>
    <message>
        <source>Streaming</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Mute this device during screen sharing</source>
        <translation>Silenciar este dispositivo al compartir pantalla</translation>
    </message>
    <message>
        <source>When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.</source>
        <translation>Si se activa, el audio de este dispositivo se silenciará mientras compartes la pantalla. El audio se seguirá reproduciendo a través de la pantalla principal.</translation>
    </message>
    <message>
        <source>Touchback control</source>
        <translation>Control Touchback</translation>
    </message>
    <message>
        <source>Enable touchback so that you can control your device from the main display.</source>
        <translation>Activa Touchback para controlar tu dispositivo desde la pantalla principal.</translation>
    </message>
    <message>
        <source>High Frame Rate</source>
        <translation>Alta velocidad de fotogramas</translation>
    </message>
    <message>
        <source>When enabled, this device streams with a higher frame rate.</source>
        <translation>Si se activa, este dispositivo transmite con una velocidad de fotogramas más alta.</translation>
    </message>
    <message>
        <source>Note: The application on the main display should be updated to the latest version.</source>
        <translation>Nota: la aplicación de la pantalla principal debe estar actualizada a la última versión.</translation>
    </message>
    <message>
        <source>Set proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Select streaming quality:</source>
        <translation>Selecciona la calidad de transmisión:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Proxy type</source>
        <translation>Tipo de proxy</translation>
    </message>
    <message>
        <source>HTTP</source>
        <translation>HTTP</translation>
    </message>
    <message>
        <source>Host address</source>
        <translation>Dirección del host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Hay una nueva versión disponible</translation>
    </message>
    <message>
        <source>%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.</source>
        <translation>%1 %2 (%3 %4) ya está disponible; tienes instalada la versión %5 (%3 %4).</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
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
        <translation>Saliendo de la sesión...</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session now?</source>
        <translation>¿Seguro que quieres salir de esta sesión ahora?</translation>
    </message>
    <message>
        <source>You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.</source>
        <translation>Puedes volver a unirte con el ID de sesión hasta que la sesión termine. Descarga los elementos compartidos que necesites antes de salir.</translation>
    </message>
    <message>
        <source>Exit session</source>
        <translation>Salir de la sesión</translation>
    </message>
    <message>
        <source>Exit %1</source>
        <translation>Salir de %1</translation>
    </message>
    <message>
        <source>Are you sure you want to leave this session and exit %1?</source>
        <translation>¿Seguro que quieres salir de esta sesión y cerrar %1?</translation>
    </message>
    <message>
        <source>%1 is presenting</source>
        <translation>%1 está presentando</translation>
    </message>
    <message>
        <source>Share my screen</source>
        <translation>Compartir mi pantalla</translation>
    </message>
    <message>
        <source>Share your screen</source>
        <translation>Comparte tu pantalla</translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participantes</translation>
    </message>
    <message>
        <source>Grid view</source>
        <translation>Vista de cuadrícula</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display at once.</source>
        <translation>Muestra hasta %1 participantes a la vez en la pantalla principal.</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Remove participant</source>
        <translation>Quitar participante</translation>
    </message>
    <message>
        <source>Are you sure you want to remove %1 from the session?</source>
        <translation>¿Seguro que quieres quitar a %1 de la sesión?</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Grid View cannot be used while Remote Control is active.</source>
        <translation>La vista de cuadrícula no se puede usar mientras el control remoto está activo.</translation>
    </message>
    <message>
        <source>To open Grid View, you need to stop controlling the main display.</source>
        <translation>Para abrir la vista de cuadrícula, debes dejar de controlar la pantalla principal.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Links</source>
        <translation>Enlaces</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Uploading...</source>
        <translation>Subiendo...</translation>
    </message>
    <message>
        <source>Share a file</source>
        <translation>Compartir un archivo</translation>
    </message>
    <message>
        <source>Share a link</source>
        <translation>Compartir un enlace</translation>
    </message>
    <message>
        <source>Share media</source>
        <translation>Compartir contenido multimedia</translation>
    </message>
    <message>
        <source>Photos and videos</source>
        <translation>Fotos y vídeos</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Presentar</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivo comprimido</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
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
        <translation>Descargar</translation>
    </message>
    <message>
        <source>%1 downloaded</source>
        <translation>%1 descargado</translation>
    </message>
    <message>
        <source>www.example.com</source>
        <translation>www.example.com</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to present</source>
        <translation>Te han invitado a presentar</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main session room display.</source>
        <translation>Alguien te ha invitado a compartir tu pantalla en la pantalla principal de la sala de la sesión.</translation>
    </message>
    <message>
        <source>What would you like to do?</source>
        <translation>¿Qué quieres hacer?</translation>
    </message>
    <message>
        <source>You&apos;ve been invited to share</source>
        <translation>Te han invitado a compartir</translation>
    </message>
    <message>
        <source>Someone has invited you to share your screen to the main display.</source>
        <translation>Alguien te ha invitado a compartir tu pantalla en la pantalla principal.</translation>
    </message>
    <message>
        <source>Your screen is shown in the grid on the main display</source>
        <translation>Tu pantalla se muestra en la cuadrícula de la pantalla principal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>&lt;b&gt;Faster, more stable performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Rendimiento más rápido y estable&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 720p</source>
        <translation>La calidad de transmisión es de 720p</translation>
    </message>
    <message>
        <source>&lt;b&gt;Higher quality, can slow performance&lt;/b&gt;</source>
        <translation>&lt;b&gt;Mayor calidad, puede reducir el rendimiento&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Streaming quality is set to 1080p</source>
        <translation>La calidad de transmisión es de 1080p</translation>
    </message>
    <message>
        <source>Your screen is shown on the main room display</source>
        <translation>Tu pantalla se muestra en la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>The moderator did not approve your screen</source>
        <translation>El moderador no ha aprobado tu pantalla</translation>
    </message>
    <message>
        <source>Share your screen to the main display</source>
        <translation>Comparte tu pantalla en la pantalla principal</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Share your screen to the grid on the main display</source>
        <translation>Comparte tu pantalla en la cuadrícula de la pantalla principal</translation>
    </message>
    <message>
        <source>Start presenting</source>
        <translation>Empezar a presentar</translation>
    </message>
    <message>
        <source>Stop the broadcast to join another session</source>
        <translation>Detén la retransmisión para unirte a otra sesión</translation>
    </message>
    <message>
        <source>Stop the broadcast to leave the session</source>
        <translation>Detén la retransmisión para salir de la sesión</translation>
    </message>
    <message>
        <source>You have stopped presenting</source>
        <translation>Has dejado de presentar</translation>
    </message>
    <message>
        <source>Change language (%1)</source>
        <translation>Cambiar idioma (%1)</translation>
    </message>
    <message>
        <source>The application language will be set to %1. Please apply to confirm this change.</source>
        <translation>El idioma de la aplicación se cambiará a %1. Pulsa Aplicar para confirmar el cambio.</translation>
    </message>
    <message>
        <source>Language selection:</source>
        <translation>Selección de idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The session has reached its maximum number of participants.</source>
        <translation>La sesión ha alcanzado el número máximo de participantes.</translation>
    </message>
    <message>
        <source>The main display does not support teacher sign-in.</source>
        <translation>La pantalla principal no admite el inicio de sesión de profesores.</translation>
    </message>
    <message>
        <source>Your sign-in could not be confirmed. Please sign in again.</source>
        <translation>No se ha podido confirmar tu inicio de sesión. Vuelve a iniciar sesión.</translation>
    </message>
    <message>
        <source>Sign-in denied</source>
        <translation>Inicio de sesión denegado</translation>
    </message>
    <message>
        <source>Your account is not allowed to moderate this session.</source>
        <translation>Tu cuenta no tiene permiso para moderar esta sesión.</translation>
    </message>
    <message>
        <source>Connection issue</source>
        <translation>Problema de conexión</translation>
    </message>
    <message>
        <source>The connection to the main display was lost.</source>
        <translation>Se ha perdido la conexión con la pantalla principal.</translation>
    </message>
    <message>
        <source>An unexpected error occurred. Please try again.</source>
        <translation>Se ha producido un error inesperado. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Moderator mode is on</source>
        <translation>El modo moderador está activado</translation>
    </message>
    <message>
        <source>We need your permission</source>
        <translation>Necesitamos tu permiso</translation>
    </message>
    <message>
        <source>To enable screen capture permission, go to settings - security and privacy ...</source>
        <translation>Para permitir la captura de pantalla, ve a Configuración - Seguridad y privacidad...</translation>
    </message>
    <message>
        <source>Ok, got it</source>
        <translation>De acuerdo</translation>
    </message>
    <message>
        <source>Allow access to the local network to find displays nearby.</source>
        <translation>Permite el acceso a la red local para encontrar pantallas cercanas.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>The moderator will let you in shortly</source>
        <translation>El moderador te dejará entrar en breve</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Choose what to share</source>
        <translation>Elige qué compartir</translation>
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
        <translation>Ventana (%1)</translation>
    </message>
    <message>
        <source>Your screen will be broadcast to the main display.</source>
        <translation>Tu pantalla se retransmitirá en la pantalla principal.</translation>
    </message>
    <message>
        <source>Available displays</source>
        <translation>Pantallas disponibles</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;1&lt;/b&gt; display nearby</source>
        <translation>Hemos encontrado &lt;b&gt;1&lt;/b&gt; pantalla cercana</translation>
    </message>
    <message>
        <source>We have found &lt;b&gt;%1&lt;/b&gt; displays nearby</source>
        <translation>Hemos encontrado &lt;b&gt;%1&lt;/b&gt; pantallas cercanas</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>View up to %1 participants on the main display.</source>
        <translation>Muestra hasta %1 participantes en la pantalla principal.</translation>
    </message>
    <message>
        <source>Moderator mode lets you approve what is shown on the main display.</source>
        <translation>El modo moderador te permite aprobar lo que se muestra en la pantalla principal.</translation>
    </message>
    <message>
        <source>Update the main display to use moderator mode.</source>
        <translation>Actualiza la pantalla principal para usar el modo moderador.</translation>
    </message>
    <message>
        <source>Update the main display to moderate this session.</source>
        <translation>Actualiza la pantalla principal para moderar esta sesión.</translation>
    </message>
    <message>
        <source>Unlimited connections are not supported by this display yet.</source>
        <translation>Esta pantalla aún no admite conexiones ilimitadas.</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Aprobar</translation>
    </message>
    <message>
        <source>Deny</source>
        <translation>Denegar</translation>
    </message>
    <message>
        <source>Awaiting approval</source>
        <translation>Pendiente de aprobación</translation>
    </message>
    <message>
        <source>Connect to the session to share your screen.</source>
        <translation>Conéctate a la sesión para compartir tu pantalla.</translation>
    </message>
    <message>
        <source>Control your session</source>
        <translation>Controla tu sesión</translation>
    </message>
    <message>
        <source>Invite participants to share and take control of your session</source>
        <translation>Invita a los participantes a compartir y toma el control de tu sesión</translation>
    </message>
    <message>
        <source>e.g. Jane Smith</source>
        <translation>p. ej., Lucía García</translation>
    </message>
    <message>
        <source>Sign in as a Teacher</source>
        <translation>Iniciar sesión como profesor</translation>
    </message>
    <message>
        <source>Enter the ID shown on the main display</source>
        <translation>Introduce el ID que aparece en la pantalla principal</translation>
    </message>
    <message>
        <source>Please enter a name, it can be anything you like</source>
        <translation>Introduce un nombre, el que quieras</translation>
    </message>
    <message>
        <source>No one’s presenting right now</source>
        <translation>Ahora mismo no presenta nadie</translation>
    </message>
    <message>
        <source>Hold tight, or be the first to present...</source>
        <translation>Espera un momento o sé el primero en presentar...</translation>
    </message>
    <message>
        <source>Invite a participant</source>
        <translation>Invitar a un participante</translation>
    </message>
    <message>
        <source>Screen being presented...</source>
        <translation>Presentando pantalla...</translation>
    </message>
    <message>
        <source>(you)</source>
        <translation>(tú)</translation>
    </message>
    <message>
        <source>Grid view has been enabled</source>
        <translation>Se ha activado la vista de cuadrícula</translation>
    </message>
    <message>
        <source>Auto detect settings</source>
        <translation>Detectar la configuración automáticamente</translation>
    </message>
    <message>
        <source>Use auto configuration script</source>
        <translation>Usar script de configuración automática</translation>
    </message>
    <message>
        <source>Setup proxy manually</source>
        <translation>Configurar el proxy manualmente</translation>
    </message>
    <message>
        <source>Script URL</source>
        <translation>URL del script</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
    <message>
        <source>If proxy requires a password:</source>
        <translation>Si el proxy requiere contraseña:</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Incomplete proxy parameters</source>
        <translation>Parámetros del proxy incompletos</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, ‘Host address’ and ‘Port’ are required fields. Please enter your proxy details and try again.</source>
        <translation>Para configurar un proxy manualmente, los campos «Dirección del host» y «Puerto» son obligatorios. Introduce los datos del proxy y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>When setting up a proxy manually, make sure you have entered your username and password. Please check and try again.</source>
        <translation>Para configurar un proxy manualmente, asegúrate de haber introducido tu nombre de usuario y tu contraseña. Compruébalos y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación correcta</translation>
    </message>
    <message>
        <source>Your proxy has been set successfully.</source>
        <translation>El proxy se ha configurado correctamente.</translation>
    </message>
    <message>
        <source>Would you like to download it now?</source>
        <translation>¿Quieres descargarla ahora?</translation>
    </message>
    <message>
        <source>This should only take a minute...</source>
        <translation>Solo tardará un minuto...</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Downloading update...</source>
        <translation>Descargando actualización...</translation>
    </message>
    <message>
        <source>This update is required: the client cannot be used until it is installed.</source>
        <translation>Esta actualización es obligatoria: no se puede usar el cliente hasta que se instale.</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified.</source>
        <translation>La actualización se ha descargado y verificado.</translation>
    </message>
    <message>
        <source>Install update</source>
        <translation>Instalar actualización</translation>
    </message>
    <message>
        <source>The update could not be downloaded</source>
        <translation>No se ha podido descargar la actualización</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>There is an update available for the %1 solitra client. Please visit %2 to get the latest version.</source>
        <translation>Hay una actualización disponible para el cliente %1 solitra. Visita %2 para obtener la última versión.</translation>
    </message>
    <message>
        <source>Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.</source>
        <translation>Otra persona está presentando. Haz clic en «Convertirse en presentador» si quieres tomar el control y compartir tu pantalla en la pantalla principal de la sala de reuniones.</translation>
    </message>
    <message>
        <source>Become presenter</source>
        <translation>Convertirse en presentador</translation>
    </message>
    <message>
        <source>Exit Grid view</source>
        <translation>Salir de la vista de cuadrícula</translation>
    </message>
    <message>
        <source>Added to Grid</source>
        <translation>Añadidos a la cuadrícula</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended..</source>
        <translation>Nota: al invitar a alguien a compartir, se finalizará lo que esté activo en la pantalla principal.</translation>
    </message>
    <message>
        <source>Invite a participant to share their screen.</source>
        <translation>Invita a un participante a compartir su pantalla.</translation>
    </message>
    <message>
        <source>Confirm your connection</source>
        <translation>Confirma tu conexión</translation>
    </message>
    <message>
        <source>You need to confirm your connection on the main display before you can control this session.</source>
        <translation>Debes confirmar tu conexión en la pantalla principal para poder controlar esta sesión.</translation>
    </message>
    <message>
        <source>Set yourself as moderator</source>
        <translation>Asígnate el rol de moderador</translation>
    </message>
    <message>
        <source>To control this session, please set yourself as a moderator on the main display.</source>
        <translation>Para controlar esta sesión, asígnate el rol de moderador en la pantalla principal.</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>Sí, quitar</translation>
    </message>
    <message>
        <source>Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? </source>
        <translation>Al salir de la vista de cuadrícula, se detendrá el uso compartido de todos los participantes que estén compartiendo su pantalla. ¿Seguro que quieres salir y volver a la pantalla de inicio de la pantalla principal? </translation>
    </message>
    <message>
        <source>Yes, exit</source>
        <translation>Sí, salir</translation>
    </message>
    <message>
        <source>Stop Remote Control</source>
        <translation>Detener el control remoto</translation>
    </message>
    <message>
        <source>Stop Controlling</source>
        <translation>Dejar de controlar</translation>
    </message>
    <message>
        <source>+ Add</source>
        <translation>+ Añadir</translation>
    </message>
    <message>
        <source>Multiple participants can share their screen at the same time.</source>
        <translation>Varios participantes pueden compartir su pantalla a la vez.</translation>
    </message>
    <message>
        <source>Screen sharing…</source>
        <translation>Compartiendo pantalla…</translation>
    </message>
    <message>
        <source>You&apos;re sharing your screen in grid view.</source>
        <translation>Estás compartiendo tu pantalla en la vista de cuadrícula.</translation>
    </message>
    <message>
        <source>Pause share</source>
        <translation>Pausar uso compartido</translation>
    </message>
    <message>
        <source>Resume share</source>
        <translation>Reanudar uso compartido</translation>
    </message>
    <message>
        <source>Stop sharing</source>
        <translation>Dejar de compartir</translation>
    </message>
    <message>
        <source>Screen sharing paused…</source>
        <translation>Uso compartido de pantalla en pausa…</translation>
    </message>
    <message>
        <source>Your screen is hidden from the grid view and cannot be seen on the main display.</source>
        <translation>Tu pantalla está oculta en la vista de cuadrícula y no se ve en la pantalla principal.</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Set your default streaming quality:</source>
        <translation>Establece la calidad de transmisión predeterminada:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Remember my choice and set as default</source>
        <translation>Recordar mi elección y establecerla como predeterminada</translation>
    </message>
    <message>
        <source>Sharing your screen...</source>
        <translation>Compartiendo tu pantalla...</translation>
    </message>
    <message>
        <source>Once approved, your screen will be shown on the main display</source>
        <translation>Cuando se apruebe, tu pantalla se mostrará en la pantalla principal</translation>
    </message>
    <message>
        <source>Screen share denied</source>
        <translation>Uso compartido de pantalla denegado</translation>
    </message>
    <message>
        <source>Your screen share was not approved by the moderator</source>
        <translation>El moderador no ha aprobado el uso compartido de tu pantalla</translation>
    </message>
    <message>
        <source>Main displays</source>
        <translation>Pantallas principales</translation>
    </message>
    <message>
        <source>Session full</source>
        <translation>Sesión completa</translation>
    </message>
    <message>
        <source>Update required</source>
        <translation>Actualización necesaria</translation>
    </message>
    <message>
        <source>There’s been a problem</source>
        <translation>Se ha producido un problema</translation>
    </message>
    <message>
        <source>Removed from the session</source>
        <translation>Te han quitado de la sesión</translation>
    </message>
    <message>
        <source>You were removed from the session.</source>
        <translation>Te han quitado de la sesión.</translation>
    </message>
    <message>
        <source>Problem encountered</source>
        <translation>Se ha encontrado un problema</translation>
    </message>
    <message>
        <source>The main display&apos;s identity has changed</source>
        <translation>La identidad de la pantalla principal ha cambiado</translation>
    </message>
    <message>
        <source>The main display at %1 identifies itself differently from the last time this computer joined it. This happens when the display was replaced or reinstalled, but it can also mean that another device is posing as it.

New identity: %2

Trust the new identity only if you know why it changed.</source>
        <translation>La pantalla principal en %1 se identifica de forma distinta a la última vez que este equipo se unió a ella. Esto ocurre cuando la pantalla se ha sustituido o reinstalado, pero también puede significar que otro dispositivo se está haciendo pasar por ella.

Nueva identidad: %2

Confía en la nueva identidad solo si sabes por qué ha cambiado.</translation>
    </message>
    <message>
        <source>Trust the new identity</source>
        <translation>Confiar en la nueva identidad</translation>
    </message>
    <message>
        <source>Known main displays</source>
        <translation>Pantallas principales conocidas</translation>
    </message>
    <message>
        <source>No main display is remembered yet.</source>
        <translation>Aún no se ha recordado ninguna pantalla principal.</translation>
    </message>
    <message>
        <source>Forget</source>
        <translation>Olvidar</translation>
    </message>
    <message>
        <source>Settings were reset</source>
        <translation>Se ha restablecido la configuración</translation>
    </message>
    <message>
        <source>The settings file could not be read, so the settings start from their defaults. The damaged file was kept as %1.</source>
        <translation>No se ha podido leer el archivo de configuración, así que se han restablecido los valores predeterminados. El archivo dañado se ha conservado como %1.</translation>
    </message>
    <message>
        <source>Local network access is required</source>
        <translation>Se necesita acceso a la red local</translation>
    </message>
    <message>
        <source>Waiting for invite…</source>
        <translation>Esperando una invitación…</translation>
    </message>
    <message>
        <source>Share audio</source>
        <translation>Compartir audio</translation>
    </message>
    <message>
        <source>Starting remote control</source>
        <translation>Iniciando el control remoto</translation>
    </message>
    <message>
        <source>Controlling screen</source>
        <translation>Controlando la pantalla</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
    <message>
        <source>Remote Control Stopped</source>
        <translation>Control remoto detenido</translation>
    </message>
    <message>
        <source>Remote control has been stopped on the main display. You can no longer control the screen remotely.</source>
        <translation>El control remoto se ha detenido en la pantalla principal. Ya no puedes controlar la pantalla de forma remota.</translation>
    </message>
    <message>
        <source>Remote Control Ended</source>
        <translation>Control remoto finalizado</translation>
    </message>
    <message>
        <source>An unexpected issue has ended the Remote Control of the main display.</source>
        <translation>Un problema inesperado ha finalizado el control remoto de la pantalla principal.</translation>
    </message>
    <message>
        <source>Remote Control Issue</source>
        <translation>Problema con el control remoto</translation>
    </message>
    <message>
        <source>There was an issue retrieving the main display screen for Remote Control, so please try again.</source>
        <translation>No se ha podido obtener la pantalla principal para el control remoto. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Broadcasting Main Display</source>
        <translation>Retransmisión de la pantalla principal</translation>
    </message>
    <message>
        <source>View broadcast</source>
        <translation>Ver retransmisión</translation>
    </message>
    <message>
        <source>Join session</source>
        <translation>Unirse a la sesión</translation>
    </message>
    <message>
        <source>Enable Moderator mode</source>
        <translation>Activar el modo moderador</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>No se ha podido conectar</translation>
    </message>
    <message>
        <source>Unlimited Connections isn&apos;t supported yet</source>
        <translation>Las conexiones ilimitadas aún no son compatibles</translation>
    </message>
    <message>
        <source>Select your region</source>
        <translation>Selecciona tu región</translation>
    </message>
    <message>
        <source>Choose your region to connect to the correct server.</source>
        <translation>Elige tu región para conectarte al servidor correcto.</translation>
    </message>
    <message>
        <source>United States and the Rest of the World</source>
        <translation>Estados Unidos y resto del mundo</translation>
    </message>
    <message>
        <source>Europe only</source>
        <translation>Solo Europa</translation>
    </message>
    <message>
        <source>Unable to Sign In</source>
        <translation>No se puede iniciar sesión</translation>
    </message>
    <message>
        <source>We encountered an issue while signing in to your account. Please contact your IT admin for assistance.</source>
        <translation>Se ha producido un problema al iniciar sesión en tu cuenta. Ponte en contacto con el administrador de TI para obtener ayuda.</translation>
    </message>
    <message>
        <source>Signing in needs port %1 on this computer, which another program is using. Close that program and try again.</source>
        <translation>Para iniciar sesión se necesita el puerto %1 de este equipo, pero otro programa lo está usando. Cierra ese programa y vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Connecting as:</source>
        <translation>Conectando como:</translation>
    </message>
    <message>
        <source>A preview of what is shared will be available soon</source>
        <translation>Pronto habrá disponible una vista previa de lo que se comparte</translation>
    </message>
    <message>
        <source>Note: When you invite someone to share, whatever is active on the main display will be ended</source>
        <translation>Nota: al invitar a alguien a compartir, se finalizará lo que esté activo en la pantalla principal</translation>
    </message>
    <message>
        <source>There was an issue</source>
        <translation>Ha habido un problema</translation>
    </message>
    <message>
        <source>Something went wrong. Please try again.</source>
        <translation>Algo ha ido mal. Vuelve a intentarlo.</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>%1 is no longer available. Now using %2.</source>
        <translation>%1 ya no está disponible. Ahora se usa %2.</translation>
    </message>
    <message>
        <source>%1 is no longer available.</source>
        <translation>%1 ya no está disponible.</translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>ID de reunión: %1</translation>
    </message>
    <message>
        <source>Video being presented...</source>
        <translation>Presentando vídeo...</translation>
    </message>
    <message>
        <source>This video is currently being shown on the main room display</source>
        <translation>Este vídeo se está mostrando en la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Web link being presented...</source>
        <translation>Presentando enlace web...</translation>
    </message>
    <message>
        <source>This web link is currently being shown on the main room display</source>
        <translation>Este enlace web se está mostrando en la pantalla principal de la sala</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Listo para reproducir</translation>
    </message>
    <message>
        <source>Playing...</source>
        <translation>Reproduciendo...</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all annotations?</source>
        <translation>¿Seguro que quieres borrar todas las anotaciones?</translation>
    </message>
    <message>
        <source>This cannot be undone, all participants&apos; annotations will be removed</source>
        <translation>Esta acción no se puede deshacer; se eliminarán las anotaciones de todos los participantes</translation>
    </message>
    <message>
        <source>Share files and web links with other participants</source>
        <translation>Comparte archivos y enlaces web con otros participantes</translation>
    </message>
    <message>
        <source>Nothing has been shared yet</source>
        <translation>Todavía no se ha compartido nada</translation>
    </message>
    <message>
        <source>Be the first to upload a file, or share a link...</source>
        <translation>Sé el primero en subir un archivo o compartir un enlace...</translation>
    </message>
    <message>
        <source>No videos have been shared yet</source>
        <translation>Todavía no se han compartido vídeos</translation>
    </message>
    <message>
        <source>Upload a video file from your computer...</source>
        <translation>Sube un archivo de vídeo desde tu ordenador...</translation>
    </message>
    <message>
        <source>No links have been shared yet</source>
        <translation>Todavía no se han compartido enlaces</translation>
    </message>
    <message>
        <source>Share a web link...</source>
        <translation>Comparte un enlace web...</translation>
    </message>
    <message>
        <source>No other files have been shared yet</source>
        <translation>Todavía no se han compartido otros archivos</translation>
    </message>
    <message>
        <source>Be the first to share a document, PDF, image etc...</source>
        <translation>Sé el primero en compartir un documento, PDF, imagen, etc...</translation>
    </message>
    <message>
        <source>Please note, all shared items will be removed when your session ends.</source>
        <translation>Ten en cuenta que todos los elementos compartidos se eliminarán cuando termine tu sesión.</translation>
    </message>
    <message>
        <source>Share a file from your computer</source>
        <translation>Comparte un archivo desde tu ordenador</translation>
    </message>
    <message>
        <source>Share a web link or web video</source>
        <translation>Comparte un enlace web o un vídeo web</translation>
    </message>
    <message>
        <source>Uploading video...</source>
        <translation>Subiendo vídeo...</translation>
    </message>
    <message>
        <source>Uploading file...</source>
        <translation>Subiendo archivo...</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>¡Error al subir!</translation>
    </message>
    <message>
        <source>Upload failed. Please try again</source>
        <translation>Error al subir. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Upload canceled!</source>
        <translation>¡Subida cancelada!</translation>
    </message>
    <message>
        <source>Upload canceled. Please try again</source>
        <translation>Subida cancelada. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>File being uploaded...</source>
        <translation>Subiendo archivo...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this video from shared items?</source>
        <translation>¿Seguro que quieres eliminar este vídeo de los elementos compartidos?</translation>
    </message>
    <message>
        <source>This cannot be undone and will be removed from the shared items of all connected participants.</source>
        <translation>Esta acción no se puede deshacer y se eliminará de los elementos compartidos de todos los participantes conectados.</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this web link from shared items?</source>
        <translation>¿Seguro que quieres eliminar este enlace web de los elementos compartidos?</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this file from shared items?</source>
        <translation>¿Seguro que quieres eliminar este archivo de los elementos compartidos?</translation>
    </message>
    <message>
        <source>Zip file</source>
        <translation>Archivo zip</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Audio file</source>
        <translation>Archivo de audio</translation>
    </message>
    <message>
        <source>Plain text file</source>
        <translation>Archivo de texto sin formato</translation>
    </message>
    <message>
        <source>Pdf file</source>
        <translation>Archivo PDF</translation>
    </message>
    <message>
        <source>Choose a file</source>
        <translation>Elige un archivo</translation>
    </message>
    <message>
        <source>Unable to share this file</source>
        <translation>No se puede compartir este archivo</translation>
    </message>
    <message>
        <source>Files of this type cannot be shared. Please choose a video, an image, an audio file, a document, a PDF or a zip file.</source>
        <translation>Los archivos de este tipo no se pueden compartir. Elige un vídeo, una imagen, un archivo de audio, un documento, un PDF o un archivo zip.</translation>
    </message>
    <message>
        <source>This file is empty or too large to be shared. Please choose another file.</source>
        <translation>Este archivo está vacío o es demasiado grande para compartirlo. Elige otro archivo.</translation>
    </message>
    <message>
        <source>This file cannot be found or opened. Please choose another file.</source>
        <translation>No se puede encontrar ni abrir este archivo. Elige otro archivo.</translation>
    </message>
    <message>
        <source>Share a web link</source>
        <translation>Compartir un enlace web</translation>
    </message>
    <message>
        <source>Website url</source>
        <translation>URL del sitio web</translation>
    </message>
    <message>
        <source>This doesn’t look like a valid web link. Please try again</source>
        <translation>Este enlace web no parece válido. Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>Add link</source>
        <translation>Añadir enlace</translation>
    </message>
    <message>
        <source>Unable to add your file at this time</source>
        <translation>No se puede añadir tu archivo en este momento</translation>
    </message>
    <message>
        <source>Another file is being uploaded to the session, please wait for the upload to complete and try again.</source>
        <translation>Se está subiendo otro archivo a la sesión; espera a que termine la subida e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Annotations disabled</source>
        <translation>Anotaciones desactivadas</translation>
    </message>
    <message>
        <source>Moderator mode is currently enabled. Annotations can only be added by the current presenter and at the main display.</source>
        <translation>El modo moderador está activado. Solo el presentador actual y la pantalla principal pueden añadir anotaciones.</translation>
    </message>
    <message>
        <source>Presenting disabled</source>
        <translation>Presentación desactivada</translation>
    </message>
    <message>
        <source>Moderator mode is enabled. Shared items can only be presented from the main display.</source>
        <translation>El modo moderador está activado. Los elementos compartidos solo se pueden presentar desde la pantalla principal.</translation>
    </message>
    <message>
        <source>Grid view is currently active, so presenting this item is disabled. If you need to present this item, you&apos;ll first need to exit Grid view.</source>
        <translation>La vista de cuadrícula está activa, por lo que la presentación de este elemento está desactivada. Si necesitas presentarlo, primero tendrás que salir de la vista de cuadrícula.</translation>
    </message>
    <message>
        <source>Proxy settings not in use</source>
        <translation>No se usa la configuración del proxy</translation>
    </message>
    <message>
        <source>The saved proxy settings could not be used: %1. Until they work, the app connects without a proxy. The settings are kept; they are tried again when the network changes, and can be checked under Settings.</source>
        <translation>No se ha podido usar la configuración del proxy guardada: %1. Mientras no funcione, la aplicación se conecta sin proxy. La configuración se conserva; se vuelve a probar cuando cambia la red y puedes revisarla en Configuración.</translation>
    </message>
    <message>
        <source>they are incomplete</source>
        <translation>está incompleta</translation>
    </message>
    <message>
        <source>the auto configuration script could not be downloaded</source>
        <translation>no se ha podido descargar el script de configuración automática</translation>
    </message>
    <message>
        <source>the auto configuration script could not be run (it has errors, or it took too long or too much memory)</source>
        <translation>no se ha podido ejecutar el script de configuración automática (tiene errores, o ha tardado demasiado o ha usado demasiada memoria)</translation>
    </message>
    <message>
        <source>the proxy could not be reached</source>
        <translation>no se ha podido contactar con el proxy</translation>
    </message>
    <message>
        <source>the proxy asks for a username and password</source>
        <translation>el proxy pide un nombre de usuario y una contraseña</translation>
    </message>
    <message>
        <source>the proxy did not accept the username and password</source>
        <translation>el proxy no ha aceptado el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>The auto configuration script is larger than 4 MiB, so it was not used.</source>
        <translation>El script de configuración automática ocupa más de 4 MiB, por lo que no se ha utilizado.</translation>
    </message>
    <message>
        <source>the auto configuration script is larger than 4 MiB</source>
        <translation>el script de configuración automática ocupa más de 4 MiB</translation>
    </message>
</context>
</TS>
