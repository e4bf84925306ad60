// Hue rotation: the colour is multiplied by a matrix that turns it about the grey axis.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
uniform vec3 u_hue1;
uniform vec3 u_hue2;
uniform vec3 u_hue3;
uniform float u_alpha;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    vec3 turned = vec3(dot(c.rgb, u_hue1), dot(c.rgb, u_hue2), dot(c.rgb, u_hue3));
    gl_FragColor = vec4(turned, c.a) * u_alpha;
}
